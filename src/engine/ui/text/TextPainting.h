#pragma once

#include <span>

#include "engine/ui/Label.h"

namespace engine {

/// One drawing of a shaped text.
struct TextPainting {
  /// All shadows come first, then all outlines, so that neither covers a neighbouring letter.
  void Paint(Painter& painter) const;

  const ShapedText& Text;
  const TextStyle& Style;
  /// Empty, or one for each character.
  std::span<const CharacterLook> Looks;
  /// The bottom-left corner of the text's box.
  Vec2 Corner;
  engine::Color Color;
  /// How many characters show.
  int Count = 0;

 private:
  void PaintBacking(Painter& painter, engine::Color color, Vec2 offset) const;
  void PaintGlyph(Painter& painter, int index, engine::Color color, float thickening, Vec2 offset) const;
  void PaintSprite(Painter& painter, int index) const;

  /// Where a box, in shares of the character's size from its pen, is drawn.
  Rect AreaOf(int index, const Rect& box) const;
  engine::Color FillOf(int index) const;
};

}  // namespace engine
