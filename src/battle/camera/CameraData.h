#pragma once

#include <vector>

#include "battle/camera/CameraSettings.h"
#include "engine/base/OrderedMap.h"

namespace game {

/// One pose of the camera.
struct CameraSnapshotData {
  CameraSnapshotType Type{};
  Vec3 Position;
  Vec3 Rotation;
  /// For an orthographic camera, its size.
  float FieldOfView = 0;
  /// The smoothing time of the position, and also the rate a second of the rotation and the field of view.
  float SmothTime = 0;

  STORED_FIELDS(Type, Position, Rotation, FieldOfView, SmothTime)
};

struct CameraShakeData {
  float Duration = 0;
  float Magnitude = 0;

  STORED_FIELDS(Duration, Magnitude)
};

class CameraData {
 public:
  STORED_FIELDS(CameraShake, cameraSnapshots)

  void Init() {
    cameraSnapshotsSet.Clear();
    for (const CameraSnapshotData& snapshot : cameraSnapshots) {
      cameraSnapshotsSet.Add(snapshot.Type, snapshot);
    }
  }

  const CameraSnapshotData& operator[](CameraSnapshotType type) const { return cameraSnapshotsSet[type]; }

  CameraShakeData CameraShake;

 private:
  std::vector<CameraSnapshotData> cameraSnapshots;
  OrderedMap<CameraSnapshotType, CameraSnapshotData> cameraSnapshotsSet;
};

}  // namespace game
