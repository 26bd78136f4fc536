#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class Sprite;

/// A sprite in the world, centred in its object's x-y plane.
class SpriteRenderer final : public Drawable {
 public:
  STORED_FIELDS_EXTENDING(Drawable, Sprite, Color, Height, FacesCamera, IsAdditive)

  SpriteRenderer() : Drawable(DrawQueue::Transparent) {}

  std::optional<BoundingSphere> Bounds() const override;
  void Draw(const RenderView& view, Batcher& batch) override;

  /// With none, nothing is drawn.
  const engine::Sprite* Sprite = nullptr;
  engine::Color Color;
  /// In the object's units; the width follows from the sprite's shape.
  float Height = 1;
  /// Takes the camera's rotation in place of the object's.
  bool FacesCamera = false;
  bool IsAdditive = false;

 private:
  Vec2 HalfSize() const;
};

}  // namespace engine
