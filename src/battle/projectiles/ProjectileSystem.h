#pragma once

#include "core/System.h"

namespace game {

struct CreateProjectileRequest;
struct DestroyAllProjectilesRequest;
struct MovementToPoint;
struct PointReachedEvent;
struct Projectile;
struct TriggerEnterEvent;

/// Creates projectiles, keeps them on course and turns their contacts into damage. One that has flown through
/// its target between two physics steps hits when it arrives, so the frame rate never decides a hit.
class ProjectileSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Projectile, MovementToPoint> projectiles;
  Filter<Projectile, PointReachedEvent> arrivedProjectiles;
  Filter<CreateProjectileRequest> createRequests;
  Filter<DestroyAllProjectilesRequest> destroyAllRequests;
  Filter<TriggerEnterEvent> contacts;
};

}  // namespace game
