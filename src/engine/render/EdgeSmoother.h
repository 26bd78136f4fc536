#pragma once

#include "engine/render/Gpu.h"

namespace engine {

/// Copies a picture to the current target and softens the stair steps along its edges on the way. It looks
/// across each edge and blends along it, so it costs one pass and no extra samples a pixel, which a software
/// renderer could not afford.
class EdgeSmoother {
 public:
  /// How far from a pixel, in pixels, the pass reads the picture.
  static constexpr float Reach = 6;

  EdgeSmoother();

  /// Fills the current target, which has the picture's size.
  void Draw(const RenderTarget& picture) const;

 private:
  Shader shader;
  Mesh screen;
};

}  // namespace engine
