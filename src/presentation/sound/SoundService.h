#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

struct Sound;

/// Plays rows of the sound table, and holds the player's sound switch. The audio sources of its object are
/// the channels of the UI sounds.
class SoundService final : public Component {
 public:
  STORED_FIELDS(mixer)

  void Init() { SetVolumeEnabled(IsSoundsOn()); }

  bool IsSoundsOn() const;
  /// Both store the setting.
  void TurnOn() { Switch(true); }
  void TurnOff() { Switch(false); }
  /// Mutes or restores everything but the music, and leaves the setting alone.
  void SetVolumeEnabled(bool isEnabled);

  void PlaySound(AudioSource& source, const Sound& sound, std::optional<float> pitch = {});
  /// Takes a free channel or one that plays something less important; without either the sound is dropped.
  void PlayUiSound(const Sound& sound, std::optional<float> pitch = {});
  void StopSound(AudioSource& source);

 private:
  void OnLoaded() override;
  void Switch(bool isOn);

  AudioMixer* mixer = nullptr;
  std::vector<Ref<AudioSource>> uiEmitters;
  RandomStream random;
};

}  // namespace game
