/*
 * Turns a mixer's levels into the factor that `Audio` puts on a source's volume. Groups and
 * snapshots refer into their mixer, which must outlive them. `TransitionTo` only notes where each
 * group's blend starts and ends; the level in between is worked out from the clock whenever `Gain`
 * is asked.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"

namespace engine {
namespace {

AudioMixer& MixerOf(const std::string& partName) {
  // "audio/Main/Music" is the part "Music" of the mixer "audio/Main". A name without a slash
  // serves as both.
  return LoadAsset<AudioMixer>(partName.substr(0, partName.rfind('/')));
}

template <class Part>
const Part& FindPart(const OrderedMap<std::string, Part>& parts, const std::string& partName) {
  if (const Part* part = parts.Find(partName.substr(partName.rfind('/') + 1))) return *part;
  throw MissingAssetError(fmt::format("the mixer has no {}", partName));
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::LoadAsset(const std::string& name) {
  const Json document = Assets::Get().ReadDocument("Resources/" + name + ".json");
  auto mixer = std::make_unique<AudioMixer>(Read<AudioMixer>(document));
  for (const auto& [groupName, group] : mixer->groups) {
    // Looking up an unknown parameter throws, so each exposed one needs a value before the first
    // `Gain`.
    if (!group.Parameter.empty()) mixer->parameters.Set(group.Parameter, 0);
  }
  for (const auto& [snapshotName, levels] : mixer->snapshots) {
    // Goes through the document again because its values can report their own place, which the
    // floats read from it cannot.
    for (const auto& [groupName, level] : document["snapshots"][snapshotName].Members()) {
      if (!mixer->groups.Contains(groupName)) level.Fail(fmt::format("there is no group {}", groupName));
    }
  }
  return mixer;
}

float AudioMixer::SnapshotDecibels(const Group& group) const {
  // Covers a mixer that has not blended yet and a transition of no length, which would divide by
  // zero below.
  if (blendSeconds <= 0) return group.BlendTo;
  return Lerp(group.BlendFrom, group.BlendTo, static_cast<float>(RealTime() - blendStart) / blendSeconds);
}

AudioMixerGroup::AudioMixerGroup(const std::string& name)
    : mixer(MixerOf(name)), group(FindPart(mixer.groups, name)) {}

std::unique_ptr<AudioMixerGroup> AudioMixerGroup::LoadAsset(const std::string& name) {
  return std::make_unique<AudioMixerGroup>(name);
}

float AudioMixerGroup::Gain() const {
  const float exposed = group.Parameter.empty() ? 0 : mixer.Parameter(group.Parameter);
  const float decibels = group.Decibels + exposed + mixer.SnapshotDecibels(group);
  // A parameter at -80 silences the group even when the group's own +10 lifts the sum to -70.
  // Otherwise 20 decibels are a factor of ten, so -20 gives 0.1.
  return std::min(decibels, exposed) <= AudioMixer::SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

AudioMixerSnapshot::AudioMixerSnapshot(const std::string& name)
    : mixer(MixerOf(name)), levels(FindPart(mixer.snapshots, name)) {}

std::unique_ptr<AudioMixerSnapshot> AudioMixerSnapshot::LoadAsset(const std::string& name) {
  return std::make_unique<AudioMixerSnapshot>(name);
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  for (auto& [name, group] : mixer.groups) {
    // Must come before `BlendTo` and the blend's times are overwritten, since the level is worked
    // out from them. A transition that interrupts another thus goes on without a jump.
    group.BlendFrom = mixer.SnapshotDecibels(group);
    const float* level = levels.Find(name);
    group.BlendTo = level ? *level : 0;
  }
  mixer.blendStart = RealTime();
  mixer.blendSeconds = seconds;
}

}  // namespace engine
