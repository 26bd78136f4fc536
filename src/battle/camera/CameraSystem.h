#pragma once

#include "battle/camera/CameraSettings.h"
#include "core/System.h"

namespace game {

struct CameraSnapshotData;

/// Takes the camera to its stored poses, at once or in a glide.
class CameraSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  static void ApplySnapshotImmediately(CameraSettings& settings, CameraSnapshotType type);
  static void ApplySnapshotSmoothly(CameraSettings& settings);
  static bool IsReachedTarget(const CameraSettings& settings, const CameraSnapshotData& target);

  Filter<CameraSettings> cameras;
  Filter<ChangeCameraSnapshotRequest> snapshotRequests;
};

}  // namespace game
