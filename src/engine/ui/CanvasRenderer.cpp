#include "engine/ui/CanvasRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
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
      painter.ClipTo(state);
      guest->Draw(view, batch);
    }
  });
  painter.ClipTo({});
}

}  // namespace engine
