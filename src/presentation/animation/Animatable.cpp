#include "presentation/animation/Animatable.h"

#include "core/entities/EntityExtensions.h"

namespace game {

void RequestAnimation(int entity, int animationHash) {
  // Most callers ask every frame for the state that is playing already.
  if (GetComponent<Animatable>(entity).LastAnimationHash == animationHash) {
    RemoveComponent<ChangeAnimationRequest>(entity);
  } else {
    AddOrGetComponent<ChangeAnimationRequest>(entity) = {.AnimationHash = animationHash};
  }
}

}  // namespace game
