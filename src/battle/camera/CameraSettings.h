#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

/// `Default` is the view of the base, `Gameplay` that of the battle.
NAMED_ENUM(CameraSnapshotType, None = 0, Default = 1, Gameplay = 2);
NAMED_ENUM(CameraState, None = 0, SmoothDamp = 1, MoveInBounds = 2, Curve = 3);

/// On the entity that drives the main camera.
struct CameraSettings {
  Ref<engine::Camera> Camera;
  Ref<SceneObject> CameraTransform;
  /// The pose that the camera is gliding to; `None` at rest.
  CameraSnapshotType CurrentSnapshotType{};
  Vec3 Velocity;

  STORED_FIELDS(CurrentSnapshotType)
};

/// On the camera entity while a script moves the camera.
struct CameraMoving {};

/// A running shake, on an entity of its own.
struct CameraShake {
  Vec3 OriginalPosition;
  float Magnitude = 0;
  /// The seconds that are left.
  float Duration = 0;
};

struct ChangeCameraSnapshotRequest {
  CameraSnapshotType SnapshotType{};
  bool IsImmediately = false;
};

/// Ignored while the camera shakes already.
struct CameraShakeRequest {};

// The camera keeps to its two poses, so no system acts on these two.

struct ChangeCameraTargetRequest {
  Ref<SceneObject> TargetTransform;
  game::CameraState CameraState{};
  float MoveTime = 0;
  bool IsImmediately = false;
};

struct MoveCameraInObjectBoundsRequest {
  Ref<SceneObject> TargetTransform;
  bool IsImmediately = false;
};

}  // namespace game
