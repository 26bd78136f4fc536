/*
 * Passes an element's shapes to the batcher with its world matrix, tint and clip applied.
 * `PaintElement` must set these before the element's `Paint` runs, because `AddRect`, `AddFan` and
 * `SpritePaint` read them.
 */
#include "engine/ui/Painter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

bool IsBounded(const Rect& clip) { return clip != UiState().Clip; }

}  // namespace

void Painter::PaintElement(const UiElement& element, const UiState& inherited) {
  // Leaves before touching the clip, so a hidden element causes no clip change.
  if (IsBounded(inherited.Clip) &&
      element.Rectangle().BoundsIn(inherited.Root->Object()).Intersection(inherited.Clip).IsEmpty()) {
    return;
  }
  ClipTo(inherited);
  state = inherited;
  toWorld = element.Object().WorldMatrix();
  element.Paint(*this);
}

void Painter::ClipTo(const UiState& inherited) {
  // Neighbours with an equal clip share one push.
  if (inherited.Clip == clip) return;
  // At most one clip is pushed at a time. Nested ones need no stack, as `RectClip` has already
  // intersected them.
  if (IsBounded(clip)) batch.PopClip();
  clip = inherited.Clip;
  if (IsBounded(clip)) batch.PushClip(inherited.Root->Object().WorldMatrix(), clip);
}

void Painter::AddRect(const Sprite* sprite, const Rect& area, Color color, const Paint& paint,
                      const Rect& uv) {
  if (color.A > 0 && !area.IsEmpty()) batch.AddRect(sprite, toWorld, area, color * state.Tint, paint, uv);
}

void Painter::AddFan(const Sprite* sprite, const Rect& area, Color color, const Paint& paint, const Rect& uv,
                     std::span<const Vec2> corners) {
  fan.clear();
  for (Vec2 share : corners) {
    // Fan corners are put into world space here, whereas `AddRect` hands the matrix to the
    // batcher.
    fan.push_back({toWorld * Vec4(area.Min + share * area.Size(), 0, 1), uv.Min + share * uv.Size(),
                   color * state.Tint});
  }
  batch.AddFan(sprite, fan, paint);
}

}  // namespace engine
