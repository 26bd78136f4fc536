#pragma once

#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine {

struct ReadContext;

/// The course of one value through a clip. Assets write it as a constant or as `[[time, value], ...]`; a key
/// may name, in third place, the ease by which it is reached. A value is a number, a list of up to four, a
/// colour, or true or false, which change in steps.
class Track {
 public:
  /// Level before the first key and after the last.
  Vec4 Evaluate(float time) const;
  float EndTime() const { return keys.back().Time; }

  friend void ReadValue(const Json& json, Track& track, const ReadContext&);

 private:
  struct Key {
    float Time = 0;
    Vec4 Value;
    float (*Shape)(float) = nullptr;
  };

  std::vector<Key> keys;
};

}  // namespace engine
