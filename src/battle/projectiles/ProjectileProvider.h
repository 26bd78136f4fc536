#pragma once

#include "battle/projectiles/Projectile.h"
#include "core/entities/ComponentProvider.h"

namespace game {

/// Finds the projectile's trail, if it has one, and wipes what is left of it from the last flight.
class ProjectileProvider final : public ComponentProvider<Projectile> {
 public:
  void Prepare(HybridEntity& hybridEntity) override;
  void AddComponentToEntity(HybridEntity& hybridEntity) override;
};

}  // namespace game
