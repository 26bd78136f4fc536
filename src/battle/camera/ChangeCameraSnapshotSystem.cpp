/*
 * Posts a camera request from the next gameplay state: a jump for the base, a glide for the
 * battle, nothing otherwise.
 */
#include "battle/camera/ChangeCameraSnapshotSystem.h"

#include "battle/camera/CameraSettings.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ChangeCameraSnapshotSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // Covers a state that was set before the first update.
  Run(systems);
}

void ChangeCameraSnapshotSystem::Run(EcsSystems&) {
  const GameplayState next = Shared<RuntimeData>::Get().NextGameplayState;
  if (next == GameplayState::Base) Post(ChangeCameraSnapshotRequest{CameraSnapshotType::Default, true});
  if (next == GameplayState::Battle) Post(ChangeCameraSnapshotRequest{CameraSnapshotType::Gameplay, false});
}

}  // namespace game
