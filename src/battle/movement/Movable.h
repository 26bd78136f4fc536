#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/base/InlineMap.h"
#include "engine/ecs/EcsWorld.h"

namespace engine {
class NavigationAgent;
class PhysicsBody;
}  // namespace engine

namespace game {

NAMED_ENUM(SpeedModifierType, None = 0, BaseMovement = 10);

/// The speeds of anything that moves. The results are the base speeds after time speed and modifiers.
struct Movable {
  float BaseSpeed = 0;
  float BaseRotationSpeed = 0;
  float ResultSpeed = 0;
  float ResultRotationSpeed = 0;
  /// As the physics body or the navigation agent reports it.
  float ActualSpeed = 0;

  STORED_FIELDS(BaseSpeed, BaseRotationSpeed)
};

struct Accelerable {
  float Acceleration = 0;

  STORED_FIELDS(Acceleration)
};

/// Factors on a mover's speeds, kept inline since every projectile sets one as it starts.
struct SpeedModifierTarget {
  /// Room for a factor of each kind of modifier, with some to spare.
  InlineMap<SpeedModifierType, float, 4> SpeedModifiers;
  /// This frame's product of the modifiers and the time speed.
  float SpeedFactor = 0;
};

struct NavigationAgentMovement {
  Ref<engine::NavigationAgent> NavigationAgent;
  std::optional<Vec3> Destination;
};

/// The mover goes by its physics body instead of its transform.
struct PhysicsBodyOwner {
  Ref<engine::PhysicsBody> PhysicsBody;
};

struct LinearMovement {
  /// Of length 1, or zero to stand still.
  Vec3 Direction;

  STORED_FIELDS(Direction)
};

struct MovementToPoint {
  Vec3 Point;
  /// Nearer than this counts as arrived.
  float Accuracy = 0;

  STORED_FIELDS(Point, Accuracy)
};

/// On the mover itself, from its arrival until the next run of the system that moves it.
struct PointReachedEvent {};

/// Keeps the object at an offset from another entity, for as long as that exists.
struct Follow {
  PackedEntity FollowingPackedEntity;
  Vec3 Offset;
};

/// Spins the object about an axis of its own, in degrees a second.
struct Rotation {
  Vec3 Axis;
  float Speed = 0;

  STORED_FIELDS(Axis, Speed)
};

struct QueueMovement {
  int CurrentSlotIndex = 0;
};

struct RouteMovement {
  PackedEntityWithWorld RoutePackedEntity;
  int CurrentIndex = 0;
};

struct WaypointMovement {
  PackedEntityWithWorld LastReachedWaypoint;
  PackedEntityWithWorld CurrentWaypoint;
};

}  // namespace game
