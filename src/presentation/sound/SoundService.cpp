/*
 * Sets up audio sources from rows of the sound table and starts them, and mutes the ambient, UI
 * and positioned sounds together through the mixer. PlayUiSound picks among the sources gathered
 * in OnLoaded, whereas PlaySound uses the source its caller supplies.
 */
#include "presentation/sound/SoundService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/SceneObject.h"
#include "flow/save/PlayerSettingsService.h"
#include "presentation/sound/ChannelChoice.h"

namespace game {

void SoundService::OnLoaded() {
  for (AudioSource* source : Object().FindAllInChildren<AudioSource>()) uiEmitters.emplace_back(source);
}

bool SoundService::IsSoundsOn() const { return Shared<SettingsData>::Get().IsSoundsOn; }

void SoundService::Switch(bool isOn) {
  SetVolumeEnabled(isOn);
  Shared<SettingsData>::Get().IsSoundsOn = isOn;
  Shared<PlayerSettingsService>::Get().SaveSettings();
}

void SoundService::SetVolumeEnabled(bool isEnabled) {
  for (const char* parameter : {"AmbientVolume", "UiVolume", "SoundsVolume"}) {
    mixer->SetParameter(parameter, isEnabled ? 0 : AudioMixer::SilentDecibels);
  }
}

void SoundService::PlaySound(AudioSource& source, const Sound& sound, std::optional<float> pitch) {
  source.Pitch = pitch.value_or(1);
  // ChooseChannel later compares this value with the priority of a new sound to decide whether the
  // channel may be taken over.
  source.Priority = static_cast<int>(sound.Priority);
  // Needs at least one clip, which SoundsLookup::Init ensures by rejecting rows without any.
  source.Clip = sound.ClipVariants.at(random.Range(0, static_cast<int>(sound.ClipVariants.size())));
  source.IsLooped = sound.IsLooped;
  source.Volume = sound.Volume;
  source.Play(sound.Delay > Sound::NegligibleSeconds ? sound.Delay : 0);
}

void SoundService::PlayUiSound(const Sound& sound, std::optional<float> pitch) {
  const int index = ChooseChannel(uiEmitters, sound);
  if (index != NoChannel) PlaySound(*uiEmitters[index], sound, pitch);
}

void SoundService::StopSound(AudioSource& source) { source.Stop(); }

}  // namespace game
