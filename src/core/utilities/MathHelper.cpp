/*
 * Size, area, rounding and volume calculations that depend only on their arguments, apart from the
 * random position.
 */
#include "core/utilities/MathHelper.h"

#include <bit>
#include "engine/base/Random.h"

namespace game {

// 5 gives 8, and 0 gives 2. The maximum is taken before the cast, which would turn a negative
// number into a huge one.
int MathHelper::GetPowerOfTwoSize(int n) {
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 2))));
}

// The `y` of `size` is the extent along z. Half the size serves as the threshold, so a width of 4
// reaches 2 to each side.
bool MathHelper::IsInQuadXZ(Vec3 center, Vec2 size, Vec3 position) {
  return Approximately(position.x, center.x, size.x / 2) && Approximately(position.z, center.z, size.y / 2);
}

Vec3 MathHelper::GetRandomPositionInQuadXZ(Vec3 center, Vec2 size) {
  const float x = Random().Range(center.x - size.x / 2, center.x + size.x / 2);
  const float z = Random().Range(center.z - size.y / 2, center.z + size.y / 2);
  return {x, 0, z};
}

// With two places, 0.125 becomes 12.5, then 12, then 0.12.
Vec3 Vector3Extensions::Round(Vec3 vector, int decimalPlaces) {
  float factor = 1;
  for (int i = 0; i < decimalPlaces; ++i) factor *= 10;
  for (int axis = 0; axis < 3; ++axis) vector[axis] = std::nearbyint(vector[axis] * factor) / factor;
  return vector;
}

// Signed volumes let the parts outside the mesh cancel out, wherever the origin lies. All
// triangles must wind the same way; which way does not matter, thanks to the absolute value.
float MeshExtensions::Volume(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
  float volume = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    volume +=
        SignedVolumeOfTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  }
  return std::abs(volume);
}

}  // namespace game
