/*
 * Carries out the posted sound requests on the channels of their sources. Run first frees finished
 * channels and advances cooldowns and pitch combos, then plays, then stops, so plays see current
 * channels and a stop handled in the same run can end a sound just started. UI requests go
 * straight to SoundService, while positioned ones pass the cooldown, channel and pitch rules here.
 * Init must come first, as it fetches the sound data and the service.
 */
#include "presentation/sound/SoundSystem.h"

#include <algorithm>

#include "core/lifecycle/Lifecycle.h"
#include "presentation/sound/AudioData.h"
#include "presentation/sound/ChannelChoice.h"
#include "presentation/sound/SoundService.h"

namespace game {
namespace {

template <class Entry>
Entry* FindBySound(std::vector<Entry>& entries, SoundId soundId) {
  const auto found = std::ranges::find(entries, soundId, &Entry::SoundId);
  return found == entries.end() ? nullptr : &*found;
}

/// A sound restarts on the channel that holds it, but a loop is left to run.
int GetTargetSoundChannelIndex(const std::vector<SoundChannel>& channels, const Sound& sound) {
  const auto own = std::ranges::find(channels, sound.Id, &SoundChannel::SoundId);
  if (own == channels.end() || sound.IsIgnoringSelfChannel) {
    return ChooseChannel(channels, sound, &SoundChannel::Emitter);
  }
  // For a loop, NoChannel makes Play return early, so neither a cooldown nor a combo step is
  // recorded.
  return sound.IsLooped ? NoChannel : static_cast<int>(own - channels.begin());
}

// Moves the sound one step along its PitchCombo, which must not be empty. The first play adds a
// state with count 0, and later ones raise the count up to the last index: with three pitches it
// runs 0, 1, 2, 2. Each step also restarts the combo delay.
void UpdatePitchComboState(SoundsSource& source, const Sound& sound) {
  if (auto* combo = FindBySound(source.PitchComboStates, sound.Id)) {
    const int last = static_cast<int>(sound.PitchCombo.size()) - 1;
    *combo = {sound.Id, 0, std::min(combo->PitchComboCount + 1, last)};
  } else {
    source.PitchComboStates.push_back({sound.Id});
  }
}

}  // namespace

void SoundSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  audioData = &Shared<AudioData>::Get();
  soundService = Shared<SoundService>::Get();
}

void SoundSystem::Run(EcsSystems&) {
  ProcessSoundsSources();
  ProcessPlaySoundRequests();
  ProcessStopSoundRequests();
}

void SoundSystem::ProcessSoundsSources() {
  for (int entity : *sources) {
    auto& source = GetComponent<SoundsSource>(entity);
    const bool isLeaving = Has<DestroyRequest>(entity);
    for (SoundChannel& channel : source.SoundChannels) {
      // A free channel's emitter lies elsewhere in memory, and most channels of a crowd are free.
      if (channel.SoundId != SoundId::None && !channel.Emitter->IsPlaying()) channel.SoundId = SoundId::None;
      // From here on only sources with a DestroyRequest are handled: they are silenced and let go
      // of their clips. Play requests for them are refused below.
      if (!isLeaving) continue;
      channel.Emitter->Stop();
      channel.Emitter->Clip = nullptr;
    }
    AdvanceStates(source);
  }
}

void SoundSystem::AdvanceStates(SoundsSource& source) const {
  // Expired states are erased, so the mere presence of a cooldown state means that the sound is
  // blocked, and Play need not look at the time left.
  for (auto& state : source.CooldownStates) state.Cooldown -= FrameTime();
  std::erase_if(source.CooldownStates, [](const auto& state) { return state.Cooldown <= 0; });

  for (auto& combo : source.PitchComboStates) combo.CurrentPitchComboDelay += FrameTime();
  // With a MaxPitchComboDelay of 0.5, a play 0.4 s after the last continues the combo, while one
  // after 0.6 s starts again from the first pitch.
  std::erase_if(source.PitchComboStates, [this](const auto& combo) {
    return combo.CurrentPitchComboDelay > audioData->SoundsLookup[combo.SoundId].MaxPitchComboDelay;
  });
}

void SoundSystem::ProcessPlaySoundRequests() {
  for (int entity : *uiRequests) {
    const SoundId soundId = GetComponent<PlayUiSoundRequest>(entity).SoundId;
    if (soundId != SoundId::None) soundService->PlayUiSound(audioData->SoundsLookup[soundId]);
    Dispose(entity);
  }
  for (int entity : *playRequests) {
    const auto& request = GetComponent<PlaySoundRequest>(entity);
    // The source may be gone by the time its request is handled; the request is disposed of either
    // way.
    auto* source = FindComponent<SoundsSource>(request.SoundsSourceEntity);
    const bool isLeaving = FindComponent<DestroyRequest>(request.SoundsSourceEntity) != nullptr;
    if (source && !isLeaving && request.SoundId != SoundId::None) Play(request, *source);
    Dispose(entity);
  }
}

void SoundSystem::Play(const PlaySoundRequest& request, SoundsSource& source) {
  const Sound& sound = audioData->SoundsLookup[request.SoundId];
  if (FindBySound(source.CooldownStates, sound.Id)) return;
  const int index = GetTargetSoundChannelIndex(source.SoundChannels, sound);
  if (index == NoChannel) return;
  SoundChannel& channel = source.SoundChannels[index];

  // Comes after the channel check, so a dropped play does not advance the combo, and before
  // GetPitch, which reads the updated count.
  if (!sound.PitchCombo.empty()) UpdatePitchComboState(source, sound);
  soundService->PlaySound(*channel.Emitter, sound, GetPitch(request, source, sound));
  // An existing state has already made Play return, so a source holds at most one cooldown per
  // sound.
  if (sound.Cooldown > Sound::NegligibleSeconds) source.CooldownStates.push_back({sound.Id, sound.Cooldown});
  channel.SoundId = sound.Id;
}

// The request's multiplier wins over a combo, and a combo over the random range; without any of
// them the pitch is 1. A PitchStep of 0.1 with a multiplier of 3 gives 1.3.
float SoundSystem::GetPitch(const PlaySoundRequest& request, SoundsSource& source, const Sound& sound) {
  if (request.PitchStepMultiplier) return 1 + sound.PitchStep * *request.PitchStepMultiplier;
  if (const auto* combo = FindBySound(source.PitchComboStates, sound.Id)) {
    return sound.PitchCombo[combo->PitchComboCount];
  }
  return sound.IsRandomPitch ? random.Range(audioData->LowPitchRange, audioData->HighPitchRange) : 1;
}

void SoundSystem::ProcessStopSoundRequests() {
  for (int entity : *stopRequests) {
    // Copied, because it is still read after its entity has been disposed of.
    const auto request = GetComponent<StopSoundRequest>(entity);
    Dispose(entity);
    auto* source = FindComponent<SoundsSource>(request.SoundsSourceEntity);
    if (!source) continue;
    const auto playing = std::ranges::find_if(source->SoundChannels, [&](const SoundChannel& channel) {
      return channel.SoundId == request.SoundId && channel.Emitter->IsPlaying();
    });
    // Stops the first matching channel only. Its SoundId stays set until ProcessSoundsSources next
    // finds the emitter silent and frees the channel.
    if (playing != source->SoundChannels.end()) soundService->StopSound(*playing->Emitter);
  }
}

}  // namespace game
