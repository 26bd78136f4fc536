#pragma once

#include "core/System.h"

namespace game {

struct LinearMovement;
struct Movable;
struct PhysicsBodyOwner;

/// Drives physics bodies along their direction. It runs once for each physics step.
class PhysicsBodyLinearMovementSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Movable, LinearMovement, PhysicsBodyOwner> movers;
};

}  // namespace game
