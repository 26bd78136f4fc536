#pragma once

#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct ModelPiece;

struct ModelVertex {
  Vec3 Position;
  Vec3 Normal;
  /// The way that the vertex moves to make an outline; the same for all faces that meet there.
  Vec3 Outward;
  /// The alpha says how much it glows.
  Pixel Paint;
  float Bone = 0;
};

/// The pieces of a model as one list of triangles, at rest.
struct ModelGeometry {
  static ModelGeometry Of(std::span<const ModelPiece> pieces);

  /// The shadows that the triangles throw on the plane y = 0, as coverage, one byte a pixel from the top row
  /// down. The picture reaches from -`reach` to `reach` along x, and along z from its top row down.
  std::vector<std::uint8_t> GroundShadows(Vec3 toSun, float reach) const;
  /// The width and height of those shadows.
  static constexpr int ShadowSize = 1024;

  std::vector<ModelVertex> Vertices;
  std::vector<std::uint32_t> Indices;
};

}  // namespace engine
