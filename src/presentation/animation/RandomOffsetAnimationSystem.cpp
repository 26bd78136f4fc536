/*
 * Sets a random offset on the animation controller the first time an entity is seen.
 */
#include "presentation/animation/RandomOffsetAnimationSystem.h"

#include "engine/animation/AnimationController.h"
#include "engine/base/Random.h"

namespace game {

void RandomOffsetAnimationSystem::Run(EcsSystems&) {
  for (int entity : *animated) {
    // The exchange returns the old flag while setting it: false on the first run, which draws, and
    // true afterwards, which skips.
    if (std::exchange(GetComponent<RandomOffsetAnimation>(entity).IsAnimationStarted, true)) continue;
    GetComponent<Animatable>(entity).AnimationController->SetFloat(AnimationController::OffsetParameter,
                                                                   Random().Value());
  }
}

}  // namespace game
