#pragma once

#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Draws the subtree of the canvas on its object, which adds it.
class CanvasRenderer final : public Drawable {
 public:
  CanvasRenderer() : Drawable(DrawQueue::Ui) {}

  void Draw(const RenderView& view, Batcher& batch) override;
  /// Those of the images that show whole and opaque, where they stand square to the screen.
  void AddCoveredRects(const RenderView& view, std::vector<Rect>& covered) const override;

 private:
  std::vector<BatchVertex> fan;
};

}  // namespace engine
