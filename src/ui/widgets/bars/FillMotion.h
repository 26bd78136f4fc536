#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

/// Equal but for the rounding of floats.
inline bool AreFillsEqual(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

/// The way of a bar's fill to a target, at a steady speed.
class FillMotion {
 public:
  void Start(float from, float to) {
    resultFill = to;
    isFilling = !AreFillsEqual(from, to);
  }
  void Stop() { isFilling = false; }
  bool IsFilling() const { return isFilling; }

  /// The fill after going at most `distance` further. The motion stops on arrival.
  float Step(float fill, float distance) {
    const float next = std::clamp(resultFill, fill - distance, fill + distance);
    isFilling = !AreFillsEqual(next, resultFill);
    return isFilling ? next : resultFill;
  }

 private:
  float resultFill = 0;
  bool isFilling = false;
};

}  // namespace game
