#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundsLookup.h"

namespace game {

/// The first silent channel, or else the first that plays something less important, or null. A regular sound
/// interrupts nothing. `emitterOf` gives a channel's `Ref<AudioSource>`.
template <class Channel, class Projection = std::identity>
Channel* ChooseChannel(std::vector<Channel>& channels, const Sound& sound, Projection emitterOf = {}) {
  for (Channel& channel : channels) {
    if (!std::invoke(emitterOf, channel)->IsPlaying()) return &channel;
  }
  if (sound.Priority == SoundChannelPriority::Regular) return nullptr;
  for (Channel& channel : channels) {
    if (std::invoke(emitterOf, channel)->Priority > static_cast<int>(sound.Priority)) return &channel;
  }
  return nullptr;
}

}  // namespace game
