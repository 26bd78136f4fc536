/*
 * Keeps the player's vibration setting in step with the device and plays haptics only while it is
 * on. `Init` can turn the setting off but never on, whereas a switch by the player sets both the
 * setting and the platform flag.
 */
#include "presentation/haptics/VibrationService.h"

#include "engine/platform/Platform.h"
#include "flow/save/PlayerSettingsService.h"

namespace game {

void VibrationService::Init() { Store(IsVibrationOn() && Platform::Get().AreHapticsEnabled); }

bool VibrationService::IsVibrationOn() const { return Shared<SettingsData>::Get().IsVibrationOn; }

void VibrationService::Switch(bool isOn) {
  Store(isOn);
  Platform::Get().AreHapticsEnabled = isOn;
}

void VibrationService::Store(bool isOn) {
  // The exchange writes the new value and returns the old one, so settings are saved only on a
  // real change.
  if (std::exchange(Shared<SettingsData>::Get().IsVibrationOn, isOn) == isOn) return;
  Shared<PlayerSettingsService>::Get().SaveSettings();
}

void VibrationService::PlayVibration(VibrationType type) const {
  const auto preset = GetPresetTypeByVibrationType(type);
  if (preset && IsVibrationOn()) Platform::Get().PlayHaptic(*preset);
}

std::optional<HapticPreset> VibrationService::GetPresetTypeByVibrationType(VibrationType type) {
  switch (type) {
    case VibrationType::VeryLight: return HapticPreset::Selection;
    case VibrationType::Light: return HapticPreset::LightImpact;
    case VibrationType::Medium: return HapticPreset::MediumImpact;
    case VibrationType::Heavy: return HapticPreset::HeavyImpact;
    // `None` ends up here, and `PlayVibration` then plays nothing.
    default: return std::nullopt;
  }
}

}  // namespace game
