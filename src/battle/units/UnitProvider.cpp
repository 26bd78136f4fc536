/*
 * Looks up the capsule on the provider's own object before the base class prepares the component.
 */
#include "battle/units/UnitProvider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UnitProvider::Prepare(HybridEntity& hybridEntity) {
  Component.Collider = Object().GetComponent<CapsuleCollider>();
  ComponentProvider::Prepare(hybridEntity);
}

}  // namespace game
