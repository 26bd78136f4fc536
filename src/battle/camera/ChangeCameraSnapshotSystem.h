#pragma once

#include "core/System.h"

namespace game {

/// Sends the camera to the pose of the gameplay state that is about to begin.
class ChangeCameraSnapshotSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
};

}  // namespace game
