#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class RandomStream;
class WordReader;

/// Where a line of a model puts what it makes, and how many times.
class Placement {
 public:
  struct Copy {
    Mat4 Matrix;
    bool IsMirrored = false;
  };

  /// Reads the values of `option`; false when that is none of a placement's.
  bool ReadOption(std::string_view option, WordReader& words);

  /// Scattered copies that would fall in one of `keptClear`, which are areas of the x-z plane, are left out.
  std::vector<Copy> Copies(RandomStream& random, std::span<const Rect> keptClear) const;

 private:
  Mat4 OwnMatrix(RandomStream& random) const;

  Vec3 position;
  Vec3 angles;
  Vec3 scale{1};
  float variation = 0;
  /// Each makes that many of all the copies so far, one step after another.
  std::vector<std::pair<int, Mat4>> repeats;
  int scatterCount = 0;
  Rect scatterArea;
  bool isMirrored = false;
};

}  // namespace engine
