/*
 * Mutes and unmutes the music through one mixer parameter, and keeps the player's choice in the
 * shared settings, which Switch also saves.
 */
#include "presentation/music/MusicService.h"

#include "engine/audio/AudioMixer.h"
#include "flow/save/PlayerSettingsService.h"

namespace game {

bool MusicService::IsMusicOn() const { return Shared<SettingsData>::Get().IsMusicOn; }

void MusicService::Switch(bool isOn) {
  SetVolumeEnabled(isOn);
  Shared<SettingsData>::Get().IsMusicOn = isOn;
  Shared<PlayerSettingsService>::Get().SaveSettings();
}

void MusicService::SetVolumeEnabled(bool isEnabled) {
  // The value is in decibels, so 0 means an unchanged level, not silence.
  mixer->SetParameter("MusicVolume", isEnabled ? 0 : AudioMixer::SilentDecibels);
}

}  // namespace game
