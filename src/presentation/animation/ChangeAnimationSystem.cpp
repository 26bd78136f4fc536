/*
 * Serves animation requests by fading to the state they name and recording it as the last one.
 */
#include "presentation/animation/ChangeAnimationSystem.h"

#include "engine/animation/AnimationController.h"

namespace game {

void ChangeAnimationSystem::Run(EcsSystems&) {
  for (int entity : *requests) {
    auto& animatable = GetComponent<Animatable>(entity);
    const auto& request = GetComponent<ChangeAnimationRequest>(entity);
    // With 7 as the last hash, another request for 7 is skipped unless it sets IsInterruptsItself.
    if (request.IsInterruptsItself || request.AnimationHash != animatable.LastAnimationHash) {
      animatable.LastAnimationHash = request.AnimationHash;
      animatable.AnimationController->CrossFade(request.AnimationHash, request.TransitionDuration,
                                                request.Layer.value_or(AnimationController::DefaultLayer),
                                                request.Offset.value_or(0));
    }
    // Removed in either case; a request left behind that interrupts itself would restart its state
    // on every run.
    RemoveComponent<ChangeAnimationRequest>(entity);
  }
}

}  // namespace game
