#pragma once

#include <vector>

#include "presentation/sound/SoundId.h"

namespace engine {
class AudioSource;
}

namespace game {

struct SoundChannel {
  /// `None` while the channel is free.
  game::SoundId SoundId{};
  Ref<AudioSource> Emitter;
};

struct SoundCooldownState {
  game::SoundId SoundId{};
  float Cooldown = 0;
};

struct SoundPitchComboState {
  game::SoundId SoundId{};
  /// Seconds since the last play.
  float CurrentPitchComboDelay = 0;
  int PitchComboCount = 0;
};

/// An entity that positioned sounds play from. It has a state for a sound only while that state runs.
struct SoundsSource {
  std::vector<SoundChannel> SoundChannels;
  std::vector<SoundCooldownState> CooldownStates;
  std::vector<SoundPitchComboState> PitchComboStates;

  /// Sources come and go with every shot, so their lists keep their memory for the next one.
  void BlankKeepingStorage() {
    SoundChannels.clear();
    CooldownStates.clear();
    PitchComboStates.clear();
  }
};

}  // namespace game
