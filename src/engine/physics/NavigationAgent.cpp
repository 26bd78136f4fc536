/*
 * Walks an object in a straight line over the plane y = 0, one step each late frame from the
 * moment a destination is set until the path is reset or the agent is disabled.
 */
#include "engine/physics/NavigationAgent.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool NavigationAgent::IsOnSurface() const {
  constexpr float MaxHeight = 0.5f;
  return IsRunning() && std::abs(Object().Position().y) <= MaxHeight;
}

bool NavigationAgent::SetDestination(Vec3 point) {
  if (!IsOnSurface()) return false;
  destination = point;
  status = PathStatus::Complete;
  return true;
}

void NavigationAgent::OnDisable() {
  ResetPath();
  velocity = {};
}

void NavigationAgent::OnLateFrame() {
  velocity = {};
  if (status == PathStatus::Invalid || FrameTime() == 0) return;

  const Vec3 position = Object().Position();
  const Vec3 way{destination.x - position.x, 0, destination.z - position.z};
  // The cap lands the agent on the stopping distance: at speed 3.5 and a frame of 0.02 s a step is
  // 0.07, but only 0.05 with that much left.
  const float step = std::min(Speed * FrameTime(), glm::length(way) - StoppingDistance);
  if (step <= 0) return;

  velocity = Normalized(way) * (step / FrameTime());
  if (UpdatesPosition) Object().SetPosition(position + Normalized(way) * step);
  if (UpdatesRotation) {
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(way), AngularSpeed * FrameTime()));
  }
}

}  // namespace engine
