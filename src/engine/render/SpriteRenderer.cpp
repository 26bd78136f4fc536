/*
 * Draws one sprite as a quad in the world, sized and bounded by the same half extents.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<BoundingSphere> SpriteRenderer::Bounds() const {
  return BoundingSphere{Object().Position(), glm::length(HalfSize())};
}

void SpriteRenderer::Draw(const RenderView& view, Batcher& batch) {
  if (!Sprite) return;
  const Quat rotation = FacesCamera ? view.Rotation : Object().Rotation();
  const Vec2 half = HalfSize();
  batch.AddQuad(Sprite, Object().Position(), rotation * AxisRight * half.x, rotation * AxisUp * half.y, Color,
                Paint::AdditiveIf(IsAdditive));
}

// A 200 by 100 sprite with a height of 1 gives (1, 0.5), times the object's scale in x and y.
Vec2 SpriteRenderer::HalfSize() const {
  return Sprite ? Sprite->Size() * (Height / Sprite->Size().y / 2) * Vec2(Object().WorldScale()) : Vec2(0);
}

}  // namespace engine
