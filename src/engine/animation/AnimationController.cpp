/*
 * Plays animation states as a short list of playbacks, the newest being the current state. Advance
 * ages the fades, walks the current time through its events and into a following state, then
 * writes the blended properties; SampleBones works out bone poses from the same list on demand.
 * Event handlers and property setters can lead back into the controller, so code that has called
 * one checks `changes` or the list before it goes on.
 */
#include "engine/animation/AnimationController.h"

#include <fmt/format.h>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/Animations.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr std::size_t MaxPlaybacks = 4;

BonePose Blend(const BonePose& from, const BonePose& to, float weight) {
  return {Lerp(from.Position, to.Position, weight), glm::slerp(from.Rotation, to.Rotation, weight),
          Lerp(from.Scale, to.Scale, weight)};
}

}  // namespace

// A channel without a track keeps the default of BonePose. Rotation keys are interpolated as Euler
// angles and become a quaternion only afterwards.
BonePose SampleBone(const AnimationClip& clip, float time, int boneHash) {
  BonePose pose;
  for (const BoneTrack& track : clip.BoneTracks) {
    if (track.BoneHash != boneHash) continue;
    const Vec3 value = track.Keys.Evaluate(time);
    if (track.Channel == BoneChannel::Position) pose.Position = value;
    if (track.Channel == BoneChannel::Rotation) pose.Rotation = FromEuler(value);
    if (track.Channel == BoneChannel::Scale) pose.Scale = value;
  }
  return pose;
}

void AnimationController::CrossFade(int stateHash, float duration, int layer, float offset) {
  const AnimationClip* clip = Set() ? Set()->FindClip(stateHash) : nullptr;
  if (!clip || layer > 0) {
    throw std::invalid_argument(
        fmt::format("{} has no animation state {} on layer {}", Object().Path(), stateHash, layer));
  }
  // Fractions become seconds here: for a clip of 2 seconds, a duration of 0.25 and an offset of
  // 0.5 give a fade of 0.5 seconds that starts at time 1.
  Begin(*clip, duration * clip->Length, Clamp01(offset) * clip->Length);
  if (IsRunning()) ApplyProperties();
}

void AnimationController::SetFloat(int parameterHash, float value) {
  if (parameterHash != OffsetParameter) {
    throw std::invalid_argument(
        fmt::format("{} has no animation parameter {}", Object().Path(), parameterHash));
  }
  offsetParameter = value;
}

bool AnimationController::HasClip(std::string_view name) const {
  return Set() && Set()->FindClip(AnimationHash(name));
}

float AnimationController::GetClipLength(std::string_view name) const {
  return HasClip(name) ? Set()->FindClip(AnimationHash(name))->Length : 0;
}

int AnimationController::CurrentStateHash() const {
  return playbacks.empty() ? 0 : playbacks.back().Clip->Hash;
}

float AnimationController::CurrentStateLength() const {
  return playbacks.empty() ? 0 : playbacks.back().Clip->Length;
}

void AnimationController::Advance(float seconds) {
  // A settled state is alone, past its last event and at full weight, so time changes nothing until the next
  // state.
  if (playbacks.empty() || isSettled) return;
  AgePlaybacks(seconds);
  // Time past the end carries over: a looping clip of length 1 at 0.9, advanced by 0.3, fires its
  // events up to 1, starts again and stops at 0.2.
  for (float time = playbacks.back().Time + seconds;;) {
    const AnimationClip& clip = *playbacks.back().Clip;
    if (!FireEventsUntil(std::min(time, clip.Length))) return;
    if (time < clip.Length || !(clip.IsLooping || clip.Next)) break;
    time -= clip.Length;
    if (clip.IsLooping) {
      nextEvent = 0;
      continue;
    }
    // Writes the closing values first, because properties that the next state does not drive keep
    // them.
    ApplyProperties();
    if (playbacks.empty()) return;
    Begin(*clip.Next, 0, 0);
  }
  ApplyProperties();
}

// Goes from oldest to newest, laying each later pose over the result by its weight: a newer state
// at 0.25 leaves three quarters of what was there. `poses` needs a place for each hash and stays
// untouched while nothing plays.
void AnimationController::SampleBones(std::span<const int> boneHashes, std::span<BonePose> poses) const {
  for (const Playback& playback : playbacks) {
    const float time = PoseTime(playback);
    const bool isFirst = &playback == &playbacks.front();
    for (std::size_t bone = 0; bone < boneHashes.size(); ++bone) {
      const BonePose pose = SampleBone(*playback.Clip, time, boneHashes[bone]);
      poses[bone] = isFirst ? pose : Blend(poses[bone], pose, playback.Weight());
    }
  }
}

void AnimationController::OnLoaded() {
  if (!Set()) throw DataError("the controller has no animations, nor a model that brings some");
  BindProperties();
}

void AnimationController::OnEnable() {
  Animations::Get().Controllers.Add(*this);
  // Before the first state plays there is nothing to undo, and others may have placed the objects since.
  if (changes > 0) {
    // The rest values return before a state begins, so properties that it does not drive lose what
    // the last activation left there.
    for (Binding& binding : bindings) {
      if (binding.Target) binding.Property.Set(binding.Rest);
    }
  }
  // A state chosen while the controller was off is already in the list and takes precedence over
  // the default.
  if (playbacks.empty() && Set() && Set()->Default) Begin(*Set()->Default, 0, 0);
  ApplyProperties();
}

void AnimationController::OnDisable() {
  Animations::Get().Controllers.Remove(*this);
  // Ending a playing state counts as a change, so FireEventsUntil stops if a handler led here and
  // does not touch the emptied list.
  changes += !playbacks.empty();
  playbacks.clear();
  offsetParameter = 0;
  Speed = 1;
}

const AnimationSet* AnimationController::Set() const {
  if (animations) return animations;
  const auto* source = Object().FindInChildren<AnimationSetSource>(Inactive::Include);
  // Keeps what it finds, so the search below the object is not repeated; a null result is looked
  // for again at the next call.
  return animations = source ? source->OwnAnimations() : nullptr;
}

void AnimationController::Begin(const AnimationClip& clip, float fadeLength, float time) {
  if (fadeLength <= 0) playbacks.clear();
  // The next oldest becomes the base, which SampleBones shows in full whatever its own weight.
  if (playbacks.size() == MaxPlaybacks) playbacks.erase(playbacks.begin());
  playbacks.push_back({&clip, time, 0, fadeLength});
  // The first event at or after the start comes next: with events at 0, 0.5 and 1, a start at 0.5
  // still fires the one at 0.5.
  nextEvent = std::ranges::lower_bound(clip.Events, time, {}, &ClipEvent::Time) - clip.Events.begin();
  isSettled = false;
  ++changes;
  // Properties fade from what the objects show now, even halfway through another fade, and not
  // from the earlier clip.
  for (Binding& binding : bindings) {
    if (binding.Target) binding.FadeFrom = binding.Property.Get();
  }
}

/// Moves the current state to `time`. False when a handler changed the state or stopped the controller.
bool AnimationController::FireEventsUntil(float time) {
  const std::vector<ClipEvent>& events = playbacks.back().Clip->Events;
  const unsigned changesBefore = changes;
  while (nextEvent < events.size() && events[nextEvent].Time <= time) {
    const ClipEvent& event = events[nextEvent++];
    // Time stands at the event's own moment while handlers run, even when the frame reaches
    // further.
    playbacks.back().Time = event.Time;
    EventFired.Raise(event.Name);
    if (changes != changesBefore) return false;
  }
  playbacks.back().Time = time;
  return true;
}

/// Advances the fades and the states that are fading out, and drops those that no longer show.
void AnimationController::AgePlaybacks(float seconds) {
  std::size_t firstShown = 0;
  for (std::size_t i = 0; i < playbacks.size(); ++i) {
    playbacks[i].Age += seconds;
    // The current state is left out, since its time must pass through FireEventsUntil.
    if (i + 1 < playbacks.size()) playbacks[i].Time += seconds;
    // A state at full weight hides those before it: weights of 1, 1 and 0.4 drop the first.
    if (playbacks[i].Weight() == 1) firstShown = i;
  }
  playbacks.erase(playbacks.begin(), playbacks.begin() + firstShown);
}

float AnimationController::PoseTime(const Playback& playback) const {
  const AnimationClip& clip = *playback.Clip;
  const float time = playback.Time + (clip.UsesOffset ? offsetParameter * clip.Length : 0);
  return clip.IsLooping ? std::fmod(time, clip.Length) : std::min(time, clip.Length);
}

// Makes one binding for each entry of `Properties`, in the same order, because a track's index is
// used for both.
void AnimationController::BindProperties() {
  for (const auto& [path, name, place] : Set()->Properties) {
    SceneObject* target = path.empty() ? &Object() : Object().FindChild(path);
    if (!target) place.Fail(fmt::format("{} has no child \"{}\"", Object().Path(), path));
    const auto property = FindAnimatedProperty(*target, name);
    if (!property) place.Fail(fmt::format("{} has no property \"{}\" to animate", target->Path(), name));
    bindings.push_back({target, *property, property->Get()});
  }
}

void AnimationController::ApplyProperties() {
  if (playbacks.empty() || isSettled || bindings.empty()) return;
  // A copy, because a property may switch off the controller's own object.
  const Playback current = playbacks.back();
  const float time = PoseTime(current);
  // Decided before the writes, so that if a setter leads to Begin, the flag that Begin clears
  // stays cleared.
  isSettled = !current.Clip->IsLooping && current.Time >= current.Clip->Length && current.Weight() == 1;
  for (const PropertyTrack& track : current.Clip->PropertyTracks) {
    const Binding& binding = bindings[track.Property];
    if (binding.Target)
      binding.Property.Set(Lerp(binding.FadeFrom, track.Keys.Evaluate(time), current.Weight()));
  }
}

}  // namespace engine
