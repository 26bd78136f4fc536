/*
 * Plays the requested vibrations in each run and counts down the cooldowns that `ProcessCooldown`
 * checks.
 */
#include "presentation/haptics/VibrationSystem.h"

#include "presentation/haptics/TapticData.h"
#include "presentation/haptics/VibrationService.h"

namespace game {
namespace {

bool IsButtonSound(SoundId soundId) {
  // This relies on the button sounds being consecutive in `SoundId`; a sound added between the two
  // bounds vibrates as well.
  return soundId >= SoundId::UiButtonBlock && soundId <= SoundId::UiButtonDoubleClick;
}

}  // namespace

void VibrationSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // The copy starts with full cooldowns, so each action listed with one is cooling down from the
  // start. `TapticData::Init` must have run before.
  currentCooldowns = Shared<TapticData>::Get().Cooldowns;
}

void VibrationSystem::Run(EcsSystems&) {
  for (auto& [action, timeLeft] : currentCooldowns) {
    if (timeLeft > 0) timeLeft -= FrameTime();
  }

  const VibrationService& service = Shared<VibrationService>::Get();
  for (int entity : *soundRequests) {
    if (IsButtonSound(GetComponent<PlayUiSoundRequest>(entity).SoundId)) {
      service.PlayVibration(VibrationType::Light);
    }
  }
  for (int entity : *vibrationRequests) {
    service.PlayVibration(GetComponent<PlayVibrationRequest>(entity).VibrationType);
    Dispose(entity);
  }
}

bool VibrationSystem::ProcessCooldown(VibrationAction action) {
  constexpr float AsGoodAsOver = 0.01f;
  float* timeLeft = currentCooldowns.Find(action);
  if (!timeLeft) return false;
  // A rest of 0.005 seconds counts as over, one of 0.02 does not.
  if (*timeLeft > AsGoodAsOver) return true;
  *timeLeft = Shared<TapticData>::Get().Cooldowns[action];
  return false;
}

}  // namespace game
