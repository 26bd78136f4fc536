#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class WordReader;

/// A primitive of a model, in its own space.
struct Shape {
  enum class Kind { Box, Ball, Dome, Cylinder, Ring, Disc, Rod, Plate };

  /// Reads the measures that follow the colour.
  static Shape Read(std::string_view keyword, WordReader& words);
  static bool IsKeyword(std::string_view keyword);
  /// Reads the values of `option`; false when that is none of a shape's.
  bool ReadOption(std::string_view option, WordReader& words);

  Kind Type = Kind::Box;
  /// Of a rod, the first and last thickness; of a ring, its width and thickness; of a plate, its thickness.
  Vec3 Size{1};
  /// The path of a rod or the outline of a plate.
  std::vector<Vec3> Points;
  /// The width and depth of the top against those of the bottom.
  Vec2 Taper{1};
  float Bevel = 0;
  /// How far corners stray at random, as a fraction of the size.
  float Roughness = 0;
  int Sides = 8;
  bool IsSmooth = false;
};

/// Triangles that share their corners; `cross(b - a, c - a)` points out.
struct Surface {
  std::vector<Vec3> Points;
  std::vector<glm::ivec3> Triangles;
};

Surface Tessellate(const Shape& shape, std::uint64_t seed);

}  // namespace engine
