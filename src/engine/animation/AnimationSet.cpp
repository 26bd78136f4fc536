/*
 * Builds the states of a controller from a JSON document. FromDocument lists all clips by name
 * first, then lays each state over the one it is "Like" and fills in its tracks, length, successor
 * and events, in that order because events are checked against the final length. `Next` and
 * `Default` point into `Clips`, which therefore must not grow or be reordered afterwards.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/animation/AnimationHash.h"
#include "engine/assets/Documents.h"

namespace engine {
namespace {

constexpr std::string_view Folder = "Resources/";

struct StateDescription {
  // When absent, the latest key of any track sets the length; when given, it wins even if it is
  // shorter.
  std::optional<float> Length;
  bool Loop = false;
  bool UsesOffset = false;
  // Kept as JSON, so that an unknown name can be blamed on the place where it is written.
  std::optional<Json> Next;
  std::vector<std::array<Json, 2>> Events;
  Json Tracks = Json::Object{};
  Json Bones = Json::Object{};

  STORED_FIELDS(Length, Loop, UsesOffset, Next, Events, Tracks, Bones)
};

struct SetDescription {
  std::optional<Json> Default;
  /// Bone tracks that every state plays unless it has its own.
  Json Stance = Json::Object{};
  // Kept unread, because "Like" has to be merged before a state's fields are taken.
  OrderedMap<std::string, Json> States;

  STORED_FIELDS(Default, Stance, States)
};

/// The index of the target that a track's name, "Owner.Property", spells; it is listed if it is new.
int ListTarget(std::vector<AnimationSet::Target>& targets, const std::string& name, const Json& place) {
  // Splits at the last dot, so "Arm.Left.Position" belongs to "Arm.Left". A name without a dot
  // gets an empty owner, which for a property means the controller's own object.
  const std::size_t dot = name.rfind('.');
  const std::string owner = dot == std::string::npos ? "" : name.substr(0, dot);
  // Without a dot, npos + 1 wraps round to 0 and the whole name is taken.
  const std::string property = name.substr(dot + 1);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].Owner == owner && targets[i].Property == property) return static_cast<int>(i);
  }
  targets.push_back({owner, property, place});
  return static_cast<int>(targets.size()) - 1;
}

BoneChannel ChannelOf(const AnimationSet::Target& target) {
  if (target.Property == "Position") return BoneChannel::Position;
  if (target.Property == "Rotation") return BoneChannel::Rotation;
  if (target.Property == "Scale") return BoneChannel::Scale;
  target.Place.Fail(fmt::format("a bone has Position, Rotation and Scale, not \"{}\"", target.Property));
}

// Takes the stance by value, because the state's own bones are merged into the copy. A null there
// drops a stance track, and the stance tracks that remain count towards the length.
void ReadTracks(AnimationSet& set, AnimationClip& clip, const StateDescription& state, Json bones) {
  for (const auto& [name, keys] : state.Tracks.Members()) {
    clip.PropertyTracks.push_back({ListTarget(set.Properties, name, keys), Read<Track>(keys)});
    clip.Length = std::max(clip.Length, clip.PropertyTracks.back().Keys.EndTime());
  }
  MergeDocument(bones, state.Bones);
  for (const auto& [name, keys] : bones.Members()) {
    const int index = ListTarget(set.Bones, name, keys);
    const AnimationSet::Target& target = set.Bones[index];
    clip.BoneTracks.push_back({AnimationHash(target.Owner), ChannelOf(target), Read<Track>(keys)});
    clip.Length = std::max(clip.Length, clip.BoneTracks.back().Keys.EndTime());
  }
}

void ReadEvents(AnimationClip& clip, const StateDescription& state) {
  for (const auto& [time, name] : state.Events) {
    const ClipEvent event{Read<float>(time), name.AsString()};
    // Equal times are allowed, falling or negative ones are not. Begin searches the events by
    // halves and FireEventsUntil stops at the first later one, so both need this order.
    const float earliest = clip.Events.empty() ? 0 : clip.Events.back().Time;
    if (event.Time < earliest || event.Time > clip.Length) {
      time.Fail("events must be in rising time, within the clip's length");
    }
    clip.Events.push_back(event);
  }
}

const AnimationClip* ClipNamed(const AnimationSet& set, const std::optional<Json>& name) {
  if (!name) return nullptr;
  const AnimationClip* clip = set.FindClip(AnimationHash(name->AsString()));
  if (!clip) name->Fail("there is no such state");
  return clip;
}

/// The state laid over the one that it is "Like", if any.
Json WholeState(const SetDescription& set, const std::string& name) {
  Json own = set.States[name];
  const Json* like = own.Find("Like");
  if (!like) return own;
  if (!set.States.Contains(like->AsString())) like->Fail("there is no such state");
  // Copied before "Like" is removed, because `like` points into `own`.
  Json whole = set.States[like->AsString()];
  own.Remove("Like");
  // Objects merge member by member: a state that gives one entry in "Tracks" keeps the other
  // inherited tracks.
  MergeDocument(whole, own);
  return whole;
}

}  // namespace

std::unique_ptr<AnimationSet> AnimationSet::FromDocument(const Json& document) {
  const auto description = Read<SetDescription>(document);
  auto set = std::make_unique<AnimationSet>();
  // Every clip exists before any is filled, so "Next" may name a state that comes later.
  for (const auto& [name, json] : description.States) set->Clips.push_back({name, AnimationHash(name)});
  for (AnimationClip& clip : set->Clips) {
    const Json json = WholeState(description, clip.Name);
    const auto state = Read<StateDescription>(json);
    ReadTracks(*set, clip, state, description.Stance);
    clip.Length = state.Length.value_or(clip.Length);
    clip.IsLooping = state.Loop;
    clip.UsesOffset = state.UsesOffset;
    clip.Next = ClipNamed(*set, state.Next);
    // Advance takes the length off the remaining time at each round; with a length of 0 a looping
    // state would never use it up.
    if ((clip.IsLooping || clip.Next) && clip.Length <= 0) json.Fail("a state that goes on needs a length");
    ReadEvents(clip, state);
  }
  set->Default = ClipNamed(*set, description.Default);
  return set;
}

std::unique_ptr<AnimationSet> AnimationSet::LoadAsset(const std::string& name) {
  return FromDocument(ReadExtendedDocument(Folder, name));
}

const AnimationClip* AnimationSet::FindClip(int hash) const {
  const auto found = std::ranges::find(Clips, hash, &AnimationClip::Hash);
  return found == Clips.end() ? nullptr : &*found;
}

void ReadValue(const Json& json, const AnimationSet*& set, const ReadContext&) {
  if (!json.IsObject()) {
    set = json.IsNull() ? nullptr : &LoadNamedAsset<AnimationSet>(json);
    return;
  }
  // The text as written, before "Extends" is merged in, identifies the set, so controllers with
  // the same text share one.
  set = &Assets::Get().LoadInPlace<AnimationSet>(
      json, [&] { return AnimationSet::FromDocument(ExtendDocument(Folder, json)); });
}

}  // namespace engine
