/*
 * Measures characters at full size, breaks them into lines, shrinks the whole until it fits the
 * box or reaches the least scale, and then sets the pens. Widths, gaps and line sizes stay
 * unscaled throughout; Scale is applied only when comparing with the box and when placing.
 * Measuring must come before breaking, which reads the widths, and placing must come last, as it
 * needs the final lines and scale.
 */
#include "engine/ui/text/TextShaping.h"

#include "engine/assets/Assets.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextFormat.h"

namespace engine {
namespace {

/// Wrapped text shrinks by this factor at a time, since a smaller size may break into fewer lines.
constexpr float ShrinkStep = 0.97f;
/// A box that was sized to its text holds it despite rounding.
constexpr float FitTolerance = 1.001f;

}  // namespace

void ShapedText::Shape(const TextFormat& format, Vec2 box, bool wraps) {
  Font = format.Font ? format.Font : &LoadAsset<engine::Font>("Fonts/Latin");
  Box = box;
  Scale = 1;
  Measure(format);

  const Vec2 room = box * FitTolerance;
  // The room is divided by the scale because widths are unscaled: at a scale of 0.5, a line may
  // measure twice the room.
  const auto breakLines = [&] { return BreakLines(format, wraps ? room.x / Scale : INFINITY); };
  const float leastScale = std::clamp(format.MinSize / format.Size, 0.01f, 1.0f);
  Vec2 block = PreferredSize = breakLines();
  while ((Overflows = glm::any(glm::greaterThan(block * Scale, room))) && Scale > leastScale) {
    // Without wrapping the lines do not depend on the scale, so one exact step is enough: a block
    // 200 wide in a box of 100 gives 0.5. The lower bound avoids a division by zero.
    const Vec2 exactFit = box / glm::max(block, 1e-6f);
    Scale = std::max(wraps ? Scale * ShrinkStep : std::min(exactFit.x, exactFit.y), leastScale);
    block = breakLines();
  }
  PlaceLines(format, block.y);
}

void ShapedText::Measure(const TextFormat& format) {
  Places.assign(Characters.size(), {});
  for (std::size_t i = 0; i < Characters.size(); ++i) {
    const TextCharacter& character = Characters[i];
    Place& place = Places[i];
    place.Gap = format.CharacterSpacing * character.Size;
    if (character.Sprite) {
      place.Width =
          InlineSpriteHeight * character.Size * character.Sprite->Size().x / character.Sprite->Size().y;
      continue;
    }
    place.Glyph = &Font->GlyphOf(character.IsSpace() ? U' ' : character.Code);
    place.Width = place.Glyph->Advance * character.Size;
    if (i > 0 && Places[i - 1].Glyph) {
      // Kerning goes into the previous gap, so it shifts this character without changing either
      // width. A sprite on the left has no glyph and gets none.
      Places[i - 1].Gap += Font->Kerning(*Places[i - 1].Glyph, *place.Glyph) * character.Size;
    }
  }
}

Vec2 ShapedText::BreakLines(const TextFormat& format, float maxWidth) {
  lines.clear();
  Vec2 block;
  for (std::size_t first = 0; first < Characters.size(); first = lines.back().End) {
    // TakeLine takes at least one character, so this loop always moves on.
    const Line& line = lines.emplace_back(TakeLine(first, maxWidth));
    block = {std::max(block.x, line.Width), block.y + line.Size * format.LineSpacing};
  }
  return block;
}

ShapedText::Line ShapedText::TakeLine(std::size_t first, float maxWidth) const {
  Line line{first, first};
  std::optional<Line> upToLastBreak;
  for (float pen = 0; line.End < Characters.size();) {
    const TextCharacter& character = Characters[line.End];
    const Place& place = Places[line.End++];
    if (!character.IsBreak()) line.Width = pen + place.Width;
    // Without an earlier break the line runs on past the limit, so a word is never split.
    if (line.Width > maxWidth && !character.IsBreak() && upToLastBreak) return *upToLastBreak;
    // A newline lends its size only to a line that has none yet, which gives blank lines their
    // height.
    if (character.Code != '\n' || line.Size == 0) line.Size = std::max(line.Size, character.Size);
    if (character.Code == '\n') break;
    // Spaces at the start of a line are no place to break, or the line would come out empty.
    if (character.IsBreak() && line.Width > 0) upToLastBreak = line;
    pen += place.Width + place.Gap;
  }
  return line;
}

void ShapedText::PlaceLines(const TextFormat& format, float blockHeight) {
  const Vec2 alignment = ToFraction(format.Align);
  // Heights count upwards: a fraction of 0 rests the block on the box's bottom, and 1 puts its top
  // at the box's top.
  float top = Lerp(blockHeight * Scale, Box.y, alignment.y);
  for (const Line& line : lines) {
    // Capital letters stand in the middle of their line.
    const float size = line.Size * Scale;
    // With a spacing of 1.15 and a cap height of 0.7, the baseline lies 0.925 of the size below
    // the line's top, leaving 0.225 above and below the capitals.
    Vec2 pen((Box.x - line.Width * Scale) * alignment.x,
             top - size * (format.LineSpacing + Font->CapHeight()) / 2);
    for (std::size_t i = line.First; i < line.End; ++i) {
      Places[i].Pen = pen;
      pen.x += (Places[i].Width + Places[i].Gap) * Scale;
    }
    top -= size * format.LineSpacing;
  }
}

}  // namespace engine
