#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "engine/base/Curve.h"
#include "engine/base/Random.h"

/// Ranges for tuning values. Assets write one as `{"min": ..., "max": ...}`. `Lerp` clamps its parameter.
namespace game {

template <class T>
struct MinMax {
  T min{};
  T max{};

  STORED_FIELDS(min, max)

  /// Whole numbers are truncated towards zero.
  T Lerp(float t) const { return engine::Lerp(min, max, t); }
  /// An integer range leaves out its upper end; the others include it.
  T Random() const { return engine::Random().Range(min, max); }
};

/// A colour of four 8-bit channels.
using Color32 = glm::vec<4, std::uint8_t>;

template <>
inline int MinMax<int>::Lerp(float t) const {
  return static_cast<int>(engine::Lerp<float>(min, max, t));
}

template <>
inline Color32 MinMax<Color32>::Lerp(float t) const {
  return engine::Lerp<Vec4>(min, max, t);
}

template <>
inline Vec3 MinMax<Vec3>::Random() const {
  Vec3 drawn;
  for (int axis = 0; axis < 3; ++axis) drawn[axis] = engine::Random().Range(min[axis], max[axis]);
  return drawn;
}

using MinMaxInt = MinMax<int>;
using MinMaxFloat = MinMax<float>;
using MinMaxVector2 = MinMax<Vec2>;
using MinMaxVector2Int = MinMax<Vec2Int>;
using MinMaxVector3 = MinMax<Vec3>;
using MinMaxColor32 = MinMax<Color32>;
using MinMaxColor = MinMax<Color>;

struct MinMaxFloatCurveValue {
  float min = 0;
  float max = 0;
  /// From the parameter to a weight.
  Curve curve;

  STORED_FIELDS(min, max, curve)

  float Lerp(float t) const { return engine::Lerp(min, max, curve.Evaluate(t)); }
};

struct MinMaxIntCurveValue {
  int min = 0;
  int max = 0;
  int roundValue = 0;
  Curve curve;

  STORED_FIELDS(min, max, roundValue, curve)

  /// Rounds down.
  int Lerp(float t) const {
    return static_cast<int>(std::floor(engine::Lerp<float>(min, max, curve.Evaluate(t))));
  }
};

struct RectangleCorners {
  Vec3 Min;
  Vec3 Max;

  STORED_FIELDS(Min, Max)

  Vec3 TopLeft() const { return {Min.x, Max.y, Min.z}; }
  Vec3 TopRight() const { return Max; }
  Vec3 BottomLeft() const { return Min; }
  Vec3 BottomRight() const { return {Max.x, Min.y, Max.z}; }
};

}  // namespace game
