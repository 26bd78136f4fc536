/*
 * Derives every draw from one 64-bit state that `Next` advances, so the same seed and the same
 * calls give the same results.
 */
#include "engine/base/Random.h"

namespace engine {

std::uint64_t RandomStream::Next() {
  // This is SplitMix64. The step is odd, so the state visits all 2^64 values before it repeats;
  // the lines below scramble only the output.
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
  constexpr int FloatBits = 24;
  // A float holds 24-bit integers exactly, and dividing by 2^24 - 1 makes the largest draw exactly
  // 1.
  return static_cast<float>(Next() >> (64 - FloatBits)) / ((1 << FloatBits) - 1);
}

float RandomStream::Range(float min, float max) {
  // Rounding could carry the result just past an end. Sorting the ends allows `min` above `max`,
  // which `std::clamp` does not accept.
  return std::clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, since the distance between two ints can overflow an `int`. For 3 to 7 the
  // span is 4 and the results are 3 to 6.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
  while (true) {
    // Braces fix the draws in the order x, y; constructor parentheses would leave it to the
    // compiler. Points in the corners of the square are drawn again, which keeps the circle evenly
    // covered but makes the number of draws vary.
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SqrLength(point) <= 1) return point;
  }
}

RandomStream& Random() {
  static RandomStream stream;
  return stream;
}

}  // namespace engine
