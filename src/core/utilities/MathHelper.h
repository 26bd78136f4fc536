#pragma once

#include <cstdint>
#include <span>
#include "core/Prelude.h"

namespace game {

namespace MathHelper {

inline constexpr float Threshold = 0.0001f;

inline bool Approximately(float a, float b, float threshold = Threshold) {
  return std::abs(a - b) <= threshold;
}

/// The least power of two that is at least `n`, and at least 2.
int GetPowerOfTwoSize(int n);

/// These two ignore the height and include the edges.
bool IsInQuadXZ(Vec3 center, Vec2 size, Vec3 position);
inline bool IsInQuadXZ(Vec3 center, float radius, Vec3 position) {
  return IsInQuadXZ(center, Vec2(radius * 2), position);
}

/// On the ground, whatever the height of `center`.
Vec3 GetRandomPositionInQuadXZ(Vec3 center, Vec2 size);

}  // namespace MathHelper

namespace Vector3Extensions {

/// Ties go to the even digit.
Vec3 Round(Vec3 vector, int decimalPlaces);

}  // namespace Vector3Extensions

namespace MeshExtensions {

/// The volume of the tetrahedron between the triangle and the origin.
inline float SignedVolumeOfTriangle(Vec3 p1, Vec3 p2, Vec3 p3) {
  return glm::dot(p1, glm::cross(p2, p3)) / 6;
}

/// The volume inside a closed mesh, whose every three indices are a triangle.
float Volume(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);

}  // namespace MeshExtensions

}  // namespace game
