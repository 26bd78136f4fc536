#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// A soft shadow on the ground, straight below its object. It turns and scales with the object.
class BlobShadow final : public Drawable {
 public:
  STORED_FIELDS(Size, Strength, GroundHeight)

  BlobShadow() : Drawable(DrawQueue::Decal) {}

  std::optional<BoundingSphere> Bounds() const override;
  void Draw(const RenderView& view, Batcher& batch) override;
  /// It is all still, unless its object moves.
  std::optional<std::uint64_t> StillDigest() const override;
  std::optional<Rect> MovingRect(const RenderView&) const override { return Rect{}; }

  /// Its width and length, along the object's x and z.
  Vec2 Size{1};
  /// Multiplies the opacity of the lighting's shadow colour.
  float Strength = 1;
  /// The world y at which it lies, just above the ground and the road.
  float GroundHeight = 0.04f;
};

}  // namespace engine
