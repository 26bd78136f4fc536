#pragma once

#include <vector>

#include "engine/ui/text/RichText.h"

namespace engine {

class Font;
struct Glyph;

/// A sprite in a text is this much higher than the font size.
inline constexpr float InlineSpriteHeight = 1.15f;

/// The characters of a text, broken into lines and fitted into a box.
struct ShapedText {
  struct Place {
    /// Null for a sprite.
    const engine::Glyph* Glyph = nullptr;
    /// The left end of the character's baseline, from the bottom-left corner of the box.
    Vec2 Pen;
    /// Before scaling: the character's width, and the gap to the next on its line.
    float Width = 0;
    float Gap = 0;
  };

  /// Places `Characters`, shrinking them as far as the format allows if they do not fit.
  void Shape(const TextFormat& format, Vec2 box, bool wraps);

  std::vector<TextCharacter> Characters;
  /// One for each character.
  std::vector<Place> Places;
  const engine::Font* Font = nullptr;
  Vec2 Box;
  /// By how much every size was multiplied to fit.
  float Scale = 1;
  Vec2 PreferredSize;
  bool Overflows = false;

 private:
  struct Line {
    std::size_t First = 0, End = 0;
    float Width = 0;
    /// The greatest font size on it.
    float Size = 0;
  };

  void Measure(const TextFormat& format);
  /// Fills `lines` and returns the size of the block, before scaling.
  Vec2 BreakLines(const TextFormat& format, float maxWidth);
  Line TakeLine(std::size_t first, float maxWidth) const;
  void PlaceLines(const TextFormat& format, float blockHeight);

  std::vector<Line> lines;
};

}  // namespace engine
