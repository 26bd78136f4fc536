#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Track.h"

namespace engine {

enum class BoneChannel { Position, Rotation, Scale };

struct BoneTrack {
  int BoneHash = 0;
  BoneChannel Channel{};
  Track Keys;
};

struct PropertyTrack {
  /// The place of the property in `AnimationSet::Properties`.
  int Property = 0;
  Track Keys;
};

struct ClipEvent {
  float Time = 0;
  std::string Name;
};

/// A state of a controller together with what it plays. Times are in seconds.
struct AnimationClip {
  std::string Name;
  int Hash = 0;
  float Length = 0;
  bool IsLooping = false;
  /// The pose runs ahead of the clip's time by the controller's "Offset" parameter.
  bool UsesOffset = false;
  /// The state that follows at the end, if any.
  const AnimationClip* Next = nullptr;
  /// In rising time.
  std::vector<ClipEvent> Events;
  std::vector<BoneTrack> BoneTracks;
  std::vector<PropertyTrack> PropertyTracks;
};

/// The states of a controller: "Resources/<name>.json", or written in place. See docs/animation.md.
struct AnimationSet {
  /// What a track drives, with the place that first mentions it, to blame when there is no such thing.
  struct Target {
    std::string Owner;
    std::string Property;
    Json Place;
  };

  static std::unique_ptr<AnimationSet> LoadAsset(const std::string& name);
  /// From a document whose ancestors are already merged in.
  static std::unique_ptr<AnimationSet> FromDocument(const Json& document);

  const AnimationClip* FindClip(int hash) const;

  std::vector<AnimationClip> Clips;
  /// Plays on activation. Without one, the controller rests until it is given a state.
  const AnimationClip* Default = nullptr;
  std::vector<Target> Properties;
  std::vector<Target> Bones;
};

}  // namespace engine
