#pragma once

#include "core/System.h"

namespace game {

struct Movable;
struct MovementToPoint;
struct PhysicsBodyOwner;
struct PointReachedEvent;
struct Transformable;

/// Moves objects straight to their point, and reports the arrival in a frame after the last step.
class MovementToPointSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Transformable, Movable, MovementToPoint, Without<PhysicsBodyOwner>> movers;
  Filter<PointReachedEvent> arrivals;
};

}  // namespace game
