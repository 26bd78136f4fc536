#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationHash.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Json;
struct AnimationClip;
struct AnimationSet;
struct ReadContext;

/// Reads a reference to an animation set asset; defined beside `AnimationSet`.
void ReadValue(const Json& json, const AnimationSet*& set, const ReadContext&);

/// How far a bone is from its rest pose, about its pivot.
struct BonePose {
  Vec3 Position;
  Quat Rotation;
  Vec3 Scale{1};
};

BonePose SampleBone(const AnimationClip& clip, float time, int boneHash);

/// A component that brings its own states, for a controller on its object or above that names none.
class AnimationSetSource {
 public:
  virtual const AnimationSet* OwnAnimations() const = 0;

 protected:
  ~AnimationSetSource() = default;
};

/// Plays one state at a time, fading from the earlier ones. It drives properties of the objects below it
/// every frame; bones cost nothing until someone asks for their pose. Each activation starts afresh.
class AnimationController final : public Component {
 public:
  static constexpr int DefaultLayer = -1;
  /// The only parameter: the fraction of its length by which a state that "UsesOffset" is shifted.
  static constexpr int OffsetParameter = AnimationHash("Offset");

  /// Makes the state current at once, from the fraction `offset` of its length, and blends into it over the
  /// fraction `duration`. The state that was current fires no more events. Throws for an unknown state, and
  /// for a layer other than the only one.
  void CrossFade(int stateHash, float duration, int layer = DefaultLayer, float offset = 0);
  void Play(int stateHash) { CrossFade(stateHash, 0); }
  void SetFloat(int parameterHash, float value);

  bool HasClip(std::string_view name) const;
  /// In seconds; 0 when there is no such clip.
  float GetClipLength(std::string_view name) const;
  /// These two are 0 while no state plays.
  int CurrentStateHash() const;
  float CurrentStateLength() const;

  /// Moves time on by that many seconds of the clip, firing the events on the way. The engine calls it.
  void Advance(float seconds);

  /// The present pose of each of the bones that `boneHashes` names.
  void SampleBones(std::span<const int> boneHashes, std::span<BonePose> poses) const;

  /// Back to 1 on deactivation.
  float Speed = 1;
  bool IsUnscaledTime = false;

 private:
  struct Playback {
    const AnimationClip* Clip = nullptr;
    float Time = 0;
    float Age = 0;
    float FadeLength = 0;

    float Weight() const { return Age >= FadeLength ? 1 : Age / FadeLength; }
  };

  // The two fields above and the two below are all that a frame reads of the many settled controllers.
  // Declared together, right after the component's own fields, they take 32 bytes, which fall within one line
  // of memory in three controllers of four; apart, they took two lines in three of four.

  /// A finished state has written its last values and leaves the properties to others.
  bool isSettled = false;
  /// Oldest first; the last is the current state.
  std::vector<Playback> playbacks;

 public:
  /// Raised with the name of each event that the current state's time passes, the bones posed for its moment.
  Event<const std::string&> EventFired;

  STORED_FIELDS(animations, IsUnscaledTime)

 private:
  struct Binding {
    Ref<SceneObject> Target;
    AnimatedProperty Property;
    Vec4 Rest;
    Vec4 FadeFrom;
  };

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  const AnimationSet* Set() const;
  void Begin(const AnimationClip& clip, float fadeLength, float time);
  bool FireEventsUntil(float time);
  void AgePlaybacks(float seconds);
  float PoseTime(const Playback& playback) const;
  void BindProperties();
  void ApplyProperties();

  std::vector<Binding> bindings;
  std::size_t nextEvent = 0;
  /// Counts changes of state, so that a handler that makes one is noticed.
  unsigned changes = 0;
  float offsetParameter = 0;
  mutable const AnimationSet* animations = nullptr;
};

}  // namespace engine
