#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "presentation/haptics/Vibration.h"

namespace engine {
enum class HapticPreset;
}

namespace game {

/// Vibrates the device, and holds the player's vibration switch.
class VibrationService final : public Component {
 public:
  /// A device whose haptics are off turns the stored switch off.
  void Init();

  bool IsVibrationOn() const;
  /// Both store the setting.
  void TurnOn() { Switch(true); }
  void TurnOff() { Switch(false); }

  void PlayVibration(VibrationType type) const;
  static std::optional<HapticPreset> GetPresetTypeByVibrationType(VibrationType type);

 private:
  void Switch(bool isOn);
  void Store(bool isOn);
};

}  // namespace game
