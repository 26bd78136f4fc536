/*
 * Copies result speeds and destinations from the components to the navigation agents, and the
 * agents' real speed back into `ActualSpeed`.
 */
#include "battle/movement/NavigationAgentMovementSystem.h"

#include "battle/movement/Movable.h"
#include "engine/physics/NavigationAgent.h"

namespace game {
namespace {

// A squared distance: 1e-10 stands for 0.00001 units.
constexpr float SamePointSqrDistance = 1e-10f;

void UpdateSpeed(const NavigationAgentMovement& movement, const Movable& movable) {
  movement.NavigationAgent->Speed = movable.ResultSpeed;
}

void UpdatePath(NavigationAgent& agent, std::optional<Vec3> destination) {
  if (!destination) return agent.ResetPath();
  // An unchanged destination is not set again every frame; an invalid path is the exception and is
  // requested anew even for the same point.
  const bool hasMoved = SqrLength(agent.Destination() - *destination) >= SamePointSqrDistance;
  if (hasMoved || agent.Status() == PathStatus::Invalid) agent.SetDestination(*destination);
}

}  // namespace

void NavigationAgentMovementSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  for (int entity : *movers) {
    UpdateSpeed(GetComponent<NavigationAgentMovement>(entity), GetComponent<Movable>(entity));
  }
}

void NavigationAgentMovementSystem::Run(EcsSystems&) {
  for (int entity : *movers) {
    auto& movable = GetComponent<Movable>(entity);
    const auto& movement = GetComponent<NavigationAgentMovement>(entity);
    NavigationAgent& agent = *movement.NavigationAgent;
    movable.ActualSpeed = glm::length(agent.Velocity());
    UpdateSpeed(movement, movable);
    // An agent off the surface still gets its speed, but its path is left alone until it is back.
    if (agent.IsOnSurface()) UpdatePath(agent, movement.Destination);
  }
}

}  // namespace game
