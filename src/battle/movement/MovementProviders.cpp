/*
 * Fills in movement components as an object is prepared and added to its entity: result speeds
 * from the base speeds, agent and body from the object itself.
 */
#include "battle/movement/MovementProviders.h"

#include "engine/physics/NavigationAgent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MovableProvider::Prepare(HybridEntity& hybridEntity) {
  ComponentProvider::Prepare(hybridEntity);
  // Result speeds are not stored fields; without this they would stay 0 until
  // `SpeedModifierSystem` first runs.
  Component.ResultSpeed = Component.BaseSpeed;
  Component.ResultRotationSpeed = Component.BaseRotationSpeed;
}

void NavigationAgentMovementProvider::Prepare(HybridEntity& hybridEntity) {
  Component.NavigationAgent = Object().GetComponent<NavigationAgent>();
  ComponentProvider::Prepare(hybridEntity);
}

void NavigationAgentMovementProvider::AddComponentToEntity(HybridEntity& hybridEntity) {
  // Relies on the agent that `Prepare` looked up.
  NavigationAgent& agent = *Component.NavigationAgent;
  agent.SetEnabled(true);
  agent.UpdatesPosition = agent.UpdatesRotation = true;
  ComponentProvider::AddComponentToEntity(hybridEntity);
}

void PhysicsBodyOwnerProvider::Prepare(HybridEntity& hybridEntity) {
  ComponentProvider::Prepare(hybridEntity);
  Component.PhysicsBody = Object().GetComponent<PhysicsBody>();
}

}  // namespace game
