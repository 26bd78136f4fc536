/*
 * Holds the helpers that abilities use to steer a unit's animation and movement. Animation changes
 * are only requested, through a component on the unit, and a later request in the same frame
 * replaces an earlier one.
 */
#include "battle/abilities/Ability.h"

#include "battle/movement/Movable.h"
#include "engine/animation/AnimationController.h"
#include "flow/state/RuntimeData.h"
#include "presentation/animation/Animatable.h"

namespace game {

void Ability::Animate(int entity, int animationHash, float transition, std::optional<float> offset) {
  // Most units ask every frame for the state that is playing already, which the request would leave as it is.
  const auto* animatable = FindComponent<Animatable>(entity);
  if (animatable && animatable->LastAnimationHash == animationHash) {
    // A request for another state may still be waiting and would switch away from the right one.
    RemoveComponent<ChangeAnimationRequest>(entity);
  } else {
    AddOrGetComponent<ChangeAnimationRequest>(entity) = {
        .AnimationHash = animationHash, .TransitionDuration = transition, .Offset = offset};
  }
}

// Skips the check in `Animate`, since here the same state has to begin again.
void Ability::Restart(int entity, int animationHash, float transition) {
  AddOrGetComponent<ChangeAnimationRequest>(entity) = {
      .AnimationHash = animationHash, .TransitionDuration = transition, .IsInterruptsItself = true};
}

// A rate of 1.5 at time speed 2 plays at 3. The product is stored, so a later change of time speed
// shows only after another call.
void Ability::SetAnimationSpeed(int entity, float rate) {
  GetComponent<Animatable>(entity).AnimationController->Speed =
      rate * Shared<RuntimeData>::Get().TimeSpeedMultiplier;
}

void Ability::StandStill(int entity) { GetComponent<LinearMovement>(entity).Direction = {}; }

}  // namespace game
