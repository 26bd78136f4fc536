#pragma once

#include "core/System.h"

namespace game {

struct LinearMovement;
struct Movable;
struct PhysicsBodyOwner;
struct Transformable;

/// Moves objects without a physics body along a direction, taken in their own axes.
class LinearMovementSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Transformable, Movable, LinearMovement, Without<PhysicsBodyOwner>> movers;
};

}  // namespace game
