#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// Pseudo-random numbers that are the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();

  /// From 0 to 1, both included.
  float Value();

  /// Both ends are included.
  float Range(float min, float max);

  /// The upper end is excluded; an empty range gives `min`.
  int Range(int min, int max);

  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t state;
};

/// The game's generator, seeded by the platform. What is only seen or heard keeps a stream of its own.
RandomStream& Random();

}  // namespace engine
