#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// For each pixel of a smoothly drawn shape, given by its coverage from 0 to 1 row by row, the distance to
/// the shape's outline in pixels: positive inside and negative outside.
std::vector<float> SignedDistances(const std::vector<float>& coverage, Vec2Int size);

}  // namespace engine
