/*
 * Walks the components drawn together with the canvas, once to draw them and once to report the
 * areas that opaque images cover. `Draw` sends graphics through the painter and lets drawables
 * queued for the canvas draw themselves in between, which keeps them in tree order. A canvas that
 * is drawn as part of the one around it does nothing here, since the outer walk reaches its
 * subtree.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace engine {

void CanvasRenderer::Draw(const RenderView& view, Batcher& batch) {
  const auto& canvas = Object().GetComponent<Canvas>();
  if (!canvas.IsDrawnApart()) return;

  Painter painter(batch, fan);
  Canvases::Walk(canvas, [&](Component& component, const UiState& state) {
    if (state.Tint.A <= 0) return;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
      painter.PaintElement(*graphic, state);
    } else if (auto* guest = dynamic_cast<Drawable*>(&component);
               guest && guest->Queue == DrawQueue::InCanvas) {
      // The guest writes to the batch without the painter, so the clip has to be set first.
      painter.ClipTo(state);
      guest->Draw(view, batch);
    }
  });
  painter.ClipTo({});
}

void CanvasRenderer::AddCoveredRects(const RenderView& view, std::vector<Rect>& covered) const {
  const auto& canvas = Object().GetComponent<Canvas>();
  if (!canvas.IsDrawnApart()) return;
  Canvases::Walk(canvas, [&](Component& component, const UiState& state) {
    const auto* image = dynamic_cast<const Image*>(&component);
    // A clip would cut the area, and a tint below full could show what lies behind.
    if (!image || state.Tint.A < 1 || state.Clip != UiState().Clip) return;
    const std::optional<Rect> area = image->OpaqueArea();
    if (!area) return;
    const Mat4 toClip = view.ViewProjection * image->Object().WorldMatrix();
    const auto pixelOf = [&](Vec2 corner) {
      const Vec4 projected = toClip * Vec4(corner, 0, 1);
      // From -1..1 to pixels: 0.5 across a view 800 wide gives 1.5 * 0.5 * 800 = 600.
      return (Vec2(projected) / projected.w + 1.0f) * 0.5f * Vec2(view.Size);
    };
    const Vec2 low = pixelOf(area->Min), high = pixelOf(area->Max);
    const Vec2 lowRight = pixelOf({area->Max.x, area->Min.y}), highLeft = pixelOf({area->Min.x, area->Max.y});
    // Turned, it covers less than the box around its corners.
    constexpr float Slack = 0.01f;
    if (glm::abs(low.y - lowRight.y) > Slack || glm::abs(low.x - highLeft.x) > Slack) return;
    // A mirrored image swaps its corners, hence the minimum and maximum.
    covered.push_back({glm::min(low, high), glm::max(low, high)});
  });
}

}  // namespace engine
