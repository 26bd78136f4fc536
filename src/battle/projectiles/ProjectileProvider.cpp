/*
 * Looks up the projectile's trail among its children before the component is prepared, and clears
 * it before each adding to an entity; a projectile without a trail is fine.
 */
#include "battle/projectiles/ProjectileProvider.h"

#include "engine/render/Trail.h"
#include "engine/scene/SceneObject.h"

namespace game {

void ProjectileProvider::Prepare(HybridEntity& hybridEntity) {
  Component.Trail = Object().FindInChildren<Trail>();
  ComponentProvider::Prepare(hybridEntity);
}

void ProjectileProvider::AddComponentToEntity(HybridEntity& hybridEntity) {
  if (Component.Trail) Component.Trail->Clear();
  ComponentProvider::AddComponentToEntity(hybridEntity);
}

}  // namespace game
