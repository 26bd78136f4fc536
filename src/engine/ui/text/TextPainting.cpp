/*
 * Draws a text that has already been shaped, as one rectangle per visible glyph or sprite in each
 * pass. Backing passes for shadow and outline come before the pass that draws the letters and
 * sprites themselves. Each pass covers the first Count characters, and positions and fills go
 * through the character looks when there are some. Count must not exceed the number of characters.
 */
#include "engine/ui/text/TextPainting.h"

#include "engine/ui/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextShaping.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

void TextPainting::Paint(Painter& painter) const {
  if (Style.ShadowColor.A > 0) PaintBacking(painter, Style.ShadowColor, Style.ShadowOffset);
  if (Style.OutlineWidth > 0) PaintBacking(painter, Style.OutlineColor, Vec2(0));
  for (int i = 0; i < Count; ++i) {
    if (Text.Characters[i].Sprite) {
      PaintSprite(painter, i);
    } else {
      PaintGlyph(painter, i, FillOf(i), 0, Vec2(0));
    }
  }
}

void TextPainting::PaintBacking(Painter& painter, engine::Color color, Vec2 offset) const {
  for (int i = 0; i < Count; ++i) {
    // The backing shows through a fading letter, so it fades sooner.
    const float alpha = FillOf(i).A;
    // Squaring makes the backing fade faster: at a fill alpha of 0.5 it keeps a quarter of its
    // own.
    PaintGlyph(painter, i, color.WithAlpha(color.A * alpha * alpha), Style.OutlineWidth, offset);
  }
}

void TextPainting::PaintGlyph(Painter& painter, int index, engine::Color color, float thickening,
                              Vec2 offset) const {
  const Glyph* glyph = Text.Places[index].Glyph;
  // Sprites have no glyph, so they get neither shadow nor outline.
  if (!glyph || Text.Characters[index].IsSpace()) return;
  const GlyphPicture& picture = Text.Font->PictureOf(*glyph);
  // Lowers the threshold to move the edge outwards: no thickening gives 0.5, the outline itself,
  // and 0.11 of a 0.22 range gives 0.25.
  const float edge = 0.5f - 0.5f * thickening / Font::DistanceRange;
  painter.AddRect(&picture.Sprite, AreaOf(index, {picture.Box.Min + offset, picture.Box.Max + offset}), color,
                  {.Type = engine::Paint::Kind::DistanceField, .FillEdge = edge, .OutlineEdge = edge});
}

void TextPainting::PaintSprite(Painter& painter, int index) const {
  const TextCharacter& character = Text.Characters[index];
  // Centres the sprite on the capitals: with a cap height of 0.7 it starts 0.225 below the
  // baseline.
  const Vec2 corner(0, (Text.Font->CapHeight() - InlineSpriteHeight) / 2);
  // The stored width already includes the font size, which AreaOf multiplies in again, so it is
  // divided out here.
  const Vec2 size(Text.Places[index].Width / character.Size, InlineSpriteHeight);
  painter.AddRect(character.Sprite, AreaOf(index, {corner, corner + size}),
                  Color::White.WithAlpha(FillOf(index).A), painter.SpritePaint(false));
}

Rect TextPainting::AreaOf(int index, const Rect& box) const {
  const ShapedText::Place& place = Text.Places[index];
  const float size = Text.Characters[index].Size * Text.Scale;
  const Vec2 pen = Corner + place.Pen;
  Rect area{pen + box.Min * size, pen + box.Max * size};
  if (Looks.empty()) return area;

  const Vec2 middle = pen + Vec2(place.Width * Text.Scale, Text.Font->CapHeight() * size) / 2.0f;
  const Vec2 moved = middle + Vec2(Looks[index].Offset), scale = Looks[index].Scale;
  // Scaling about the middle lets a letter grow in place instead of away from its pen.
  return {moved + (area.Min - middle) * scale, moved + (area.Max - middle) * scale};
}

Color TextPainting::FillOf(int index) const {
  const std::optional<engine::Color>& tagged = Text.Characters[index].Color;
  const engine::Color fill = tagged ? tagged->WithAlpha(tagged->A * Color.A) : Color;
  return Looks.empty() ? fill : fill * Looks[index].Color;
}

}  // namespace engine
