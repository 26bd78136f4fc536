#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Sprite;

/// How a sprite takes up its rectangle. `Stretch` keeps the corners of a sprite that has a border.
NAMED_ENUM(ImageMode, Stretch, KeepAspect, Cover, Tiled);

/// From where a partly filled image grows. The two radial fills start at the top.
NAMED_ENUM(FillOrigin, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite, or without one a plain box, multiplied by `Color`. It blocks touches unless told otherwise.
class Image final : public Graphic {
 public:
  STORED_FIELDS_EXTENDING(Graphic, Sprite, Mode, BorderScale, FillFrom, FillAmount, IsGrey, IsOpaque)

  Image() { BlocksTouches = true; }

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Paint(Painter& painter) const override;
  /// A part of its rectangle that it paints in opaque colours, in its own space, before any inherited tint:
  /// the whole of a plain box or of an opaque sprite, or the row of an opaque nine-slice between its corners.
  std::optional<Rect> OpaqueArea() const;
  std::optional<AnimatedProperty> FindAnimatedProperty(std::string_view name) override;

  const engine::Sprite* Sprite = nullptr;
  ImageMode Mode = ImageMode::Stretch;
  /// Scales the corners of a nine-slice, or the tiles.
  float BorderScale = 1;
  FillOrigin FillFrom = FillOrigin::Left;
  /// The share of the image that shows, from 0 to 1.
  float FillAmount = 1;
  bool IsGrey = false;
  /// The sprite has no pixel that is not opaque, but in the corners of its border.
  bool IsOpaque = false;
};

}  // namespace engine
