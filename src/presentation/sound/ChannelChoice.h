#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundsLookup.h"

namespace game {

inline constexpr int NoChannel = -1;

/// The index of the first silent channel, or else of the first that plays something less important, or
/// `NoChannel`. A regular sound interrupts nothing. `emitterOf` gives a channel's `Ref<AudioSource>`.
template <class Channel, class Projection = std::identity>
int ChooseChannel(const std::vector<Channel>& channels, const Sound& sound, Projection emitterOf = {}) {
  for (int index = 0; index < std::ssize(channels); ++index) {
    if (!std::invoke(emitterOf, channels[index])->IsPlaying()) return index;
  }
  if (sound.Priority == SoundChannelPriority::Regular) return NoChannel;
  for (int index = 0; index < std::ssize(channels); ++index) {
    if (std::invoke(emitterOf, channels[index])->Priority > static_cast<int>(sound.Priority)) return index;
  }
  return NoChannel;
}

}  // namespace game
