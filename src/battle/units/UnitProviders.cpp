/*
 * Completes the unit components with values found on their objects, before the base class prepares
 * them.
 */
#include "battle/units/UnitProviders.h"

#include "engine/animation/AnimationController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UnitProvider::Prepare(HybridEntity& hybridEntity) {
  Component.Collider = Object().GetComponent<CapsuleCollider>();
  ComponentProvider::Prepare(hybridEntity);
}

void UnitViewProvider::Prepare(HybridEntity& hybridEntity) {
  // Zero counts as unset; any other stored time is kept. "RangedAttack" is preferred when the
  // controller has both clips.
  if (Component.AttackAnimationTime == 0) {
    const AnimationController& controller = *Component.AnimationController;
    Component.AttackAnimationTime = controller.GetClipLength(controller.HasClip("RangedAttack") ? "RangedAttack" : "Attack");
  }
  ComponentProvider::Prepare(hybridEntity);
}

}  // namespace game
