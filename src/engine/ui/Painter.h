#pragma once

#include <span>

#include "engine/render/Batcher.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Draws shapes in the space of one element after another, with the tint and the clip that each inherits.
class Painter {
 public:
  /// `fan` is room for the corners of a fan, kept by the caller so that it grows only once.
  Painter(Batcher& batch, std::vector<BatchVertex>& fan) : batch(batch), fan(fan) {}

  /// Has the element paint itself, unless it is clipped away.
  void PaintElement(const UiElement& element, const UiState& inherited);
  /// A default state ends the clipping.
  void ClipTo(const UiState& inherited);

  /// Shows the part `uv` of the sprite; a null sprite is plain white.
  void AddRect(const Sprite* sprite, const Rect& area, Color color, const Paint& paint,
               const Rect& uv = {Vec2(0), Vec2(1)});
  /// The same, cut to a fan whose corners are shares of `area`.
  void AddFan(const Sprite* sprite, const Rect& area, Color color, const Paint& paint, const Rect& uv,
              std::span<const Vec2> corners);

  /// The paint for an ordinary sprite, which is grey if asked for or inherited.
  Paint SpritePaint(bool isGrey) const {
    return {.Type = isGrey || state.IsGrey ? Paint::Kind::Grey : Paint::Kind::Alpha};
  }

 private:
  Batcher& batch;
  UiState state;
  Mat4 toWorld;
  Rect clip = state.Clip;
  std::vector<BatchVertex>& fan;
};

}  // namespace engine
