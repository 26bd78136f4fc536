#pragma once

#include "battle/movement/Movable.h"
#include "core/entities/ComponentProvider.h"

namespace game {

/// Starts a mover with its result speeds equal to its base speeds.
class MovableProvider final : public ComponentProvider<Movable> {
 public:
  void Prepare(HybridEntity& hybridEntity) override;
};

/// Takes the agent of its own object, and lets that steer the object again at every spawn.
class NavigationAgentMovementProvider final : public ComponentProvider<NavigationAgentMovement> {
 public:
  void Prepare(HybridEntity& hybridEntity) override;
  void AddComponentToEntity(HybridEntity& hybridEntity) override;
};

/// Takes the body of its own object.
class PhysicsBodyOwnerProvider final : public ComponentProvider<PhysicsBodyOwner> {
 public:
  void Prepare(HybridEntity& hybridEntity) override;
};

}  // namespace game
