#pragma once

#include <memory>
#include <string>

#include "engine/base/Fields.h"
#include "engine/base/OrderedMap.h"

namespace engine {

/// A data asset of named groups. A group's level, in decibels, is the sum of its own, that of its exposed
/// parameter and that of the current snapshot, so a menu's snapshot never undoes the player's switches.
class AudioMixer {
 public:
  /// A group at this level or below is silent.
  static constexpr float SilentDecibels = -80;

  static std::unique_ptr<AudioMixer> LoadAsset(const std::string& name);

  /// Throws for a parameter that no group exposes.
  void SetParameter(const std::string& name, float decibels) { parameters[name] = decibels; }
  float Parameter(const std::string& name) const { return parameters[name]; }

  STORED_FIELDS(groups, snapshots)

 private:
  friend class AudioMixerGroup;
  friend class AudioMixerSnapshot;

  struct Group {
    float Decibels = 0;
    std::string Parameter;
    STORED_FIELDS(Decibels, Parameter)

    float BlendFrom = 0;
    float BlendTo = 0;
  };
  /// Decibels by group; a group that is left out stands at 0.
  using Snapshot = OrderedMap<std::string, float>;

  float SnapshotDecibels(const Group& group) const;

  OrderedMap<std::string, Group> groups;
  OrderedMap<std::string, Snapshot> snapshots;
  OrderedMap<std::string, float> parameters;
  double blendStart = 0;
  float blendSeconds = 0;
};

/// One group of a mixer, as an asset named "<mixer>/<group>".
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(const std::string& name);
  static std::unique_ptr<AudioMixerGroup> LoadAsset(const std::string& name);

  /// The factor on the samples of the group's sources.
  float Gain() const;

 private:
  const AudioMixer& mixer;
  const AudioMixer::Group& group;
};

/// One snapshot of a mixer, as an asset named "<mixer>/<snapshot>".
class AudioMixerSnapshot {
 public:
  explicit AudioMixerSnapshot(const std::string& name);
  static std::unique_ptr<AudioMixerSnapshot> LoadAsset(const std::string& name);

  /// Blends the mixer from wherever it stands to this snapshot, in real time.
  void TransitionTo(float seconds) const;

 private:
  AudioMixer& mixer;
  const AudioMixer::Snapshot& levels;
};

}  // namespace engine
