#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PathStatus { Invalid, Complete };

/// Walks its object to a destination. The navigation surface is the open plane y = 0, so a path is a line.
class NavigationAgent final : public Component {
 public:
  STORED_FIELDS(Speed, AngularSpeed, StoppingDistance, UpdatesPosition, UpdatesRotation)

  float Speed = 3.5f;
  /// Degrees a second.
  float AngularSpeed = 360;
  float StoppingDistance = 0;
  bool UpdatesPosition = true;
  bool UpdatesRotation = true;

  bool IsOnSurface() const;

  /// The path ends at the point of the surface under `point`. False when the agent is not on the surface.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const { return destination; }
  void ResetPath() { status = PathStatus::Invalid; }
  PathStatus Status() const { return status; }

  Vec3 Velocity() const { return velocity; }

 private:
  void OnDisable() override;
  void OnLateFrame() override;

  Vec3 destination;
  Vec3 velocity;
  PathStatus status = PathStatus::Invalid;
};

}  // namespace engine
