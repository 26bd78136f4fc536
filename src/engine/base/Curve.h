#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A value that runs in straight lines from key to key and stays level beyond the ends. Assets write it as
/// `[[time, value], ...]`, or as one number for a constant.
struct Curve {
  /// (time, value), in rising time.
  std::vector<Vec2> Keys;

  /// 0 when there are no keys.
  float Evaluate(float time) const;
};

}  // namespace engine
