/*
 * Moves bodies by `LinearMovement` and records the speed that the body reports.
 */
#include "battle/movement/PhysicsBodyLinearMovementSystem.h"

#include "battle/movement/Movable.h"
#include "engine/physics/PhysicsBody.h"

namespace game {

void PhysicsBodyLinearMovementSystem::Run(EcsSystems&) {
  for (int entity : *movers) {
    auto& movable = GetComponent<Movable>(entity);
    PhysicsBody& body = *GetComponent<PhysicsBodyOwner>(entity).PhysicsBody;
    // The body's rotation is not applied, so the direction is in world axes.
    const Vec3 velocity = GetComponent<LinearMovement>(entity).Direction * movable.ResultSpeed;
    if (body.IsKinematic()) {
      // A kinematic body is moved by position: at speed 5, each step covers 5 * `FixedStep`.
      body.MovePosition(body.Position() + velocity * FixedStep);
    } else {
      body.SetVelocity(velocity);
    }
    movable.ActualSpeed = glm::length(body.Velocity());
  }
}

}  // namespace game
