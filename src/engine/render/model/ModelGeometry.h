#pragma once

#include <span>
#include <vector>

#include "engine/base/FunctionView.h"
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
  /// Hands the triangles of each piece in turn to `take`, with indices into the piece's own vertices, so that
  /// those of a large model need never be held all at once. `Of` joins them in the same order.
  static void ForEachPiece(std::span<const ModelPiece> pieces, FunctionView<void(const ModelGeometry&)> take);

  /// The shadows that the pieces' triangles throw on the plane y = 0, as coverage, one byte a pixel from the
  /// top row down. The picture reaches from -`reach` to `reach` along x, and along z from its top row down.
  static std::vector<std::uint8_t> GroundShadows(std::span<const ModelPiece> pieces, Vec3 toSun, float reach);
  /// The width and height of those shadows.
  static constexpr int ShadowSize = 1024;

  std::vector<ModelVertex> Vertices;
  std::vector<std::uint32_t> Indices;
};

}  // namespace engine
