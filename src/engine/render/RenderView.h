#pragma once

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
};

}  // namespace engine
