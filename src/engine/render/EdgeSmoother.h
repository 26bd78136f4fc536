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

  /// A pixel takes the brightness of the others in its block of 2x2 from the slopes across the block where
  /// the device works them out for each row and column, and where `mayShareSlopes`; otherwise it reads all
  /// four neighbours.
  explicit EdgeSmoother(bool mayShareSlopes = true);

  /// Fills the current target, which has the picture's size.
  void Draw(const RenderTarget& picture) const;
  bool SharesSlopes() const { return sharesSlopes; }

 private:
  Mesh screen;
  bool sharesSlopes;
  Shader shader;
};

}  // namespace engine
