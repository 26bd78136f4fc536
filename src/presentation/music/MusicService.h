#pragma once

#include "presentation/music/TrackPlayer.h"

namespace engine {
class AudioMixer;
}

namespace game {

/// Plays the music, and holds the player's music switch. Muted music plays on unheard.
class MusicService final : public TrackPlayer {
 public:
  STORED_FIELDS(mixer)

  void Init() { SetVolumeEnabled(IsMusicOn()); }

  bool IsMusicOn() const;
  /// Both store the setting.
  void TurnOn() { Switch(true); }
  void TurnOff() { Switch(false); }
  /// Leaves the setting alone.
  void SetVolumeEnabled(bool isEnabled);

 private:
  void Switch(bool isOn);

  AudioMixer* mixer = nullptr;
};

}  // namespace game
