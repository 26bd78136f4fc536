#pragma once

#include "core/System.h"
#include "engine/base/OrderedMap.h"
#include "presentation/haptics/Vibration.h"
#include "presentation/sound/SoundRequests.h"

namespace game {

/// Plays the vibrations that were asked for, and a light one for each button sound. It must run before
/// `SoundSystem`, which deletes those requests.
class VibrationSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

  /// True while the action is cooling down; otherwise starts its cooldown, if it has one.
  bool ProcessCooldown(VibrationAction action);

 private:
  Filter<PlayUiSoundRequest> soundRequests;
  Filter<PlayVibrationRequest> vibrationRequests;
  OrderedMap<VibrationAction, float> currentCooldowns;
};

}  // namespace game
