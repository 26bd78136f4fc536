/*
 * Holds the cooldown of each vibration action as a stored list and as a map for lookup. `Init`
 * fills the map from the list, so it must run before `Cooldowns` is read.
 */
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "presentation/haptics/Vibration.h"

namespace game {

struct VibrationCooldown {
  game::VibrationAction VibrationAction{};
  float Cooldown = 0;
  STORED_FIELDS(VibrationAction, Cooldown)
};

class TapticData {
 public:
  STORED_FIELDS(cooldowns)

  void Init() {
    Cooldowns.Clear();
    for (const auto& each : cooldowns) Cooldowns.Add(each.VibrationAction, each.Cooldown);
  }

  /// In seconds.
  OrderedMap<VibrationAction, float> Cooldowns;

 private:
  std::vector<VibrationCooldown> cooldowns;
};

}  // namespace game
