#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x is right, y is up, z is forward. Angles are in degrees. Vectors start as zero,
/// rotations and matrices as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};

/// A colour with straight alpha, each channel from 0 to 1. Assets write it "#rrggbb" or "#rrggbbaa".
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static const Color White, Black, Clear;

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Vec4 ToVec4() const { return {R, G, B, A}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& other) const {
    return {R + other.R, G + other.G, B + other.B, A + other.A};
  }
  constexpr Color operator-(const Color& other) const { return *this + other * -1.0f; }
  constexpr Color operator*(const Color& other) const {
    return {R * other.R, G * other.G, B * other.B, A * other.A};
  }
  constexpr Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 Min, Max;

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
  }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  float Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  /// The box around both; an empty one adds nothing.
  Rect Joined(const Rect& other) const {
    if (IsEmpty()) return other;
    return other.IsEmpty() ? *this : Rect{glm::min(Min, other.Min), glm::max(Max, other.Max)};
  }
  Rect Grown(float by) const { return {Min - by, Max + by}; }
  bool operator==(const Rect&) const = default;
};

/// The box around the points to which `map` takes the corners of `rect`.
template <class Map>
Rect BoundsOfMapped(const Rect& rect, Map map) {
  Rect bounds{map(rect.Min), map(rect.Min)};
  for (Vec2 corner : {map(rect.Max), map(Vec2(rect.Min.x, rect.Max.y)), map(Vec2(rect.Max.x, rect.Min.y))}) {
    bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
  }
  return bounds;
}

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float SqrLength(Vec3 vector) { return glm::dot(vector, vector); }

/// The vector at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Goes at most `maxDistance` from `from` towards `to`, never past it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle from -180 to 180.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that turns +z to `forward`, keeping +y as near to `up` as it can; the identity for zero.
Quat LookRotation(Vec3 forward, Vec3 up = AxisUp);

/// Turns at most `maxDegrees` from `from` towards `to`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
