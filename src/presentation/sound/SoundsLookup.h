#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "presentation/sound/SoundId.h"

namespace engine {
class AudioClip;
}

namespace game {

/// A lower number is more important.
NAMED_ENUM(SoundChannelPriority, None = 0, MustPlay = 80, Important = 100, Regular = 128);
using SoundChannelPriorityComparer = EnumComparer<SoundChannelPriority>;

/// One row of the sound table. Times are in seconds; the cooldown and the pitch rules hold for positioned
/// plays only.
struct Sound {
  /// A delay or a cooldown up to this is none.
  static constexpr float NegligibleSeconds = 0.0001f;

  std::string Name() const { return name.empty() ? ToString(Id) : name; }

  std::string name;
  SoundId Id{};
  SoundChannelPriority Priority = SoundChannelPriority::Regular;
  float Cooldown = 0;
  bool IsRandomPitch = false;
  float Volume = 1;
  float Delay = 0;
  bool IsLooped = false;
  /// May play on a second channel of a source that is playing it.
  bool IsIgnoringSelfChannel = false;
  /// The pitches of plays that follow each other within `MaxPitchComboDelay`; the last one repeats.
  std::vector<float> PitchCombo;
  float MaxPitchComboDelay = 0;
  float PitchStep = 0;
  std::vector<const AudioClip*> ClipVariants;

  STORED_FIELDS(name, Id, Priority, Cooldown, IsRandomPitch, Volume, Delay, IsLooped, IsIgnoringSelfChannel,
                PitchCombo, MaxPitchComboDelay, PitchStep, ClipVariants)
};

class SoundsLookup {
 public:
  /// A repeated id, or a row without clips, is an error.
  void Init();

  const Sound& operator[](SoundId soundId) const { return sounds[soundId]; }

  /// For authors; the game never reads it.
  std::string PathToSoundsIdsFile;
  std::vector<Sound> Sounds;
  STORED_FIELDS(PathToSoundsIdsFile, Sounds)

 private:
  OrderedMap<SoundId, Sound> sounds;
};

}  // namespace game
