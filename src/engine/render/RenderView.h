#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

namespace engine {

/// A surface facing `n` is lit by `mix(GroundFill, SkyFill, n.y / 2 + 0.5) + Sun * max(dot(n, ToSun), 0)`.
struct SceneLight {
  STORED_FIELDS(ToSun, Sun, SkyFill, GroundFill, Shadow)

  /// Of length 1 in a `RenderView`.
  Vec3 ToSun{-0.36f, 0.8f, -0.48f};
  Color Sun{0.56f, 0.5f, 0.38f};
  Color SkyFill{0.58f, 0.62f, 0.72f};
  Color GroundFill{0.5f, 0.46f, 0.48f};
  /// The colour of blob shadows.
  Color Shadow{0.08f, 0.1f, 0.25f, 0.4f};
};

struct BoundingSphere {
  Vec3 Center;
  float Radius = 0;
};

/// What one camera sees in one frame.
struct RenderView {
  Mat4 ViewProjection;
  Vec3 Position;
  Quat Rotation;
  /// The size of the target, in pixels.
  Vec2Int Size;
  SceneLight Light;

  /// False only when the sphere is wholly out of sight.
  bool Sees(const BoundingSphere& sphere) const;
  /// The pixels around where those world points show; none when one of them is not in front of the eye.
  std::optional<Rect> ScreenRectOf(std::span<const Vec3> points) const;
  std::optional<Rect> ScreenRectOf(const BoundingSphere& sphere) const;
};

/// Sums up all that a picture depends on, so that a change of any of it shows.
class PictureDigest {
 public:
  template <class T>
  requires std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> PictureDigest& Add(
      const T& value) {
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
      sum = (sum ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    }
    return *this;
  }

  std::uint64_t Value() const { return sum; }

 private:
  std::uint64_t sum = 0xcbf29ce484222325;
};

}  // namespace engine
