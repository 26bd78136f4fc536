#pragma once

#include "battle/health/Health.h"
#include "core/spatial/Team.h"
#include "support/WorldTest.h"

namespace game {

/// A world of bare entities that have a place, and perhaps a team and health.
class FieldTest : public WorldTest {
 protected:
  template <class... Components>
  int At(Vec3 position, Components... components) {
    SceneObject& object = SceneObject::Create("Entity", &root);
    object.SetPosition(position);
    return Post(Transformable{object}, components...);
  }

  template <class... Components>
  int EnemyAt(Vec3 position, Components... components) {
    return At(position, Team{TeamId::Enemy}, Health{100, 100}, components...);
  }

  static double HealthOf(int entity) { return GetComponent<Health>(entity).CurrentHealth.ToDouble(); }
};

}  // namespace game
