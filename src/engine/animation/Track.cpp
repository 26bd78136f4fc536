/*
 * Reads the keys of a track and eases between neighbours to find its value at a time. ReadValue
 * leaves at least one key and keeps their times from falling; Evaluate and EndTime rely on this,
 * so a track must be read before it is used.
 */
#include "engine/animation/Track.h"

#include <map>

#include "engine/base/ReadValue.h"

namespace engine {
namespace {

using Shape = float (*)(float);

float Smooth(float t) { return t * t * (3 - 2 * t); }
// Holds the previous value until the key's time, when Evaluate moves on to the key itself.
float Step(float) { return 0; }

Shape ReadShape(const Json& name) {
  static const std::map<std::string, Shape> shapes{
      {"Smooth", Smooth},
      {"Step", Step},
      {"Linear", [](float t) { return t; }},
      {"In", [](float t) { return t * t; }},
      {"Out", [](float t) { return t * (2 - t); }},
      {"Back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }}};
  const auto found = shapes.find(name.AsString());
  if (found == shapes.end()) name.Fail("expected Smooth, Linear, In, Out, Back or Step");
  return found->second;
}

Vec4 ReadKeyValue(const Json& json) {
  if (json.IsBool()) return Vec4(json.AsBool());
  if (json.IsString()) return Read<Color>(json).ToVec4();
  if (json.IsNumber()) return Vec4(Read<float>(json));
  if (json.Items().empty() || json.Items().size() > 4) json.Fail("expected one to four numbers");
  Vec4 value;
  for (std::size_t i = 0; i < json.Items().size(); ++i) value[i] = Read<float>(json.Items()[i]);
  return value;
}

}  // namespace

Vec4 Track::Evaluate(float time) const {
  // Looks for the first key strictly later than `time`. Of two keys at 1, the second therefore
  // counts at time 1, which makes a jump, and the interval divided by below is never zero.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.Time > time; });
  if (next == keys.begin()) return keys.front().Value;
  const Key& previous = *(next - 1);
  if (next == keys.end()) return previous.Value;
  // Unclamped, because "Back" overshoots: halfway it gives 1 + 0.25 * 0.35 = 1.0875.
  return LerpUnclamped(previous.Value, next->Value,
                       next->Shape(InverseLerp(previous.Time, next->Time, time)));
}

void ReadValue(const Json& json, Track& track, const ReadContext&) {
  track.keys.clear();
  // [1, 2, 3] is one constant value, [[0, 1], [2, 3]] is two keys. A constant ends at 0 and so
  // does not lengthen a clip.
  if (!json.IsArray() || json.Items().empty() || !json.Items().front().IsArray()) {
    track.keys.push_back({0, ReadKeyValue(json), Step});
    return;
  }
  for (const Json& key : json.Items()) {
    const Json::Array& items = key.Items();
    if (items.size() != 2 && items.size() != 3) key.Fail("expected [time, value] or [time, value, ease]");
    const float time = Read<float>(items[0]);
    if (!track.keys.empty() && time < track.EndTime()) key.Fail("keys must be in rising time");
    const Shape usual = items[1].IsBool() ? Step : Smooth;
    track.keys.push_back({time, ReadKeyValue(items[1]), items.size() == 3 ? ReadShape(items[2]) : usual});
  }
}

}  // namespace engine
