/*
 * Keeps a drawable listed with the renderer while it is enabled, and derives its default moving
 * area from its bounding sphere.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

std::optional<Rect> Drawable::MovingRect(const RenderView& view) const {
  const std::optional<BoundingSphere> bounds = Bounds();
  return bounds ? view.ScreenRectOf(*bounds) : std::nullopt;
}

void Drawable::OnEnable() { Renderer::Get().Drawables.Add(*this); }
void Drawable::OnDisable() { Renderer::Get().Drawables.Remove(*this); }

}  // namespace engine
