/*
 * Keeps what the game asks of a body for the collider's simulated shape to read at each step; a
 * new mass is passed on at once, a kinematic switch through a rebuild.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/base/Json.h"
#include "engine/physics/SimulatedShape.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void PhysicsBody::OnLoaded() {
  if (!Object().FindComponent<Collider>()) throw DataError("a body needs a collider on its object");
  if (mass <= 0) throw DataError("a body's mass must be above 0");
}

void PhysicsBody::OnDestroy() {
  if (collider && collider->simulated) collider->simulated->LetGoOfBody();
}

void PhysicsBody::OnDisable() {
  velocity = {};
  moveTarget.reset();
}

void PhysicsBody::SetMass(float newMass) {
  mass = newMass;
  // The collider is unset until its simulated shape has been made, which applies the mass on
  // entering the world.
  if (collider) collider->simulated->ApplyMass();
}

void PhysicsBody::SetKinematic(bool isNowKinematic) {
  if (std::exchange(isKinematic, isNowKinematic) == isNowKinematic) return;
  velocity = {};
  if (collider) collider->Rebuild();
}

Vec3 PhysicsBody::Position() const {
  return collider && collider->IsRunning() ? collider->simulated->Position() : Object().Position();
}

}  // namespace engine
