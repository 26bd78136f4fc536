#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The measures of one character, as shares of the font size.
struct Glyph {
  float Advance = 0;
  /// Which of the font's faces has it, and under what number.
  int Face = 0;
  unsigned Index = 0;
};

/// A glyph's signed-distance picture, whose alpha is a half on the outline and more inside.
struct GlyphPicture {
  engine::Sprite Sprite;
  /// Where the picture lies, from the pen on the baseline, as shares of the font size.
  Rect Box;
};

/// A list of typefaces: each character comes from the first that has it. The asset "Resources/<name>.json" is
/// `{"Faces": [{"File": "Name.ttf", "Scale": 1, "Weight": 0}]}`, where the file is in "fonts/" and the weight
/// thickens the strokes by that share of the size on each side.
class Font {
 public:
  /// How far from the outline a picture's distances reach, as a share of the font size.
  static constexpr float DistanceRange = 0.22f;

  static std::unique_ptr<Font> LoadAsset(const std::string& name);
  ~Font();

  /// A character that no face has shows as the first face's missing-character box.
  const Glyph& GlyphOf(char32_t character) const;
  float Kerning(const Glyph& left, const Glyph& right) const;
  /// The height of a capital letter, as a share of the font size.
  float CapHeight() const;
  /// Made on first use; it lives as long as the font.
  const GlyphPicture& PictureOf(const Glyph& glyph) const;

 private:
  struct Faces;

  Font();

  std::unique_ptr<Faces> faces;
};

}  // namespace engine
