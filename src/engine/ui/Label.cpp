/*
 * Keeps a label's text and format, and lays them out lazily in two stages. Setters only mark both
 * stages stale through `Invalidate`; the const getters go through `Parsed` or `Shaped`, which redo
 * the work when needed. Counting characters therefore needs no shaping, while sizes and painting
 * do.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Assets.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/TextPainting.h"
#include "engine/ui/text/TextShaping.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

Label::Label() = default;
// Defined here because `unique_ptr` needs the complete `ShapedText` to destroy it, and the header
// only declares that type.
Label::~Label() = default;

void Label::SetText(std::string_view newText) {
  if (newText == text) return;
  text = newText;
  looks.clear();
  Invalidate();
}

std::string Label::PlainText() const {
  std::string plain;
  for (const TextCharacter& character : Parsed().Characters) plain += character.Source;
  return plain;
}

void Label::SetFormat(const TextFormat& newFormat) {
  // `exchange` stores the new value and returns the old one, so setting an equal format costs no
  // new layout.
  if (std::exchange(format, newFormat) != newFormat) Invalidate();
}

void Label::SetFont(const Font* font) {
  if (std::exchange(format.Font, font) != font) Invalidate();
}

void Label::SetFontSize(float size) {
  if (std::exchange(format.Size, size) != size) Invalidate();
}

void Label::SetCharacterSpacing(float spacing) {
  if (std::exchange(format.CharacterSpacing, spacing) != spacing) Invalidate();
}

Vec2 Label::PreferredSize() const { return Shaped().PreferredSize; }
float Label::FittedSize() const { return format.Size * Shaped().Scale; }
bool Label::Overflows() const { return Shaped().Overflows; }
int Label::CharacterCount() const { return static_cast<int>(Parsed().Characters.size()); }
bool Label::IsCharacterVisible(int index) const { return !Parsed().Characters.at(index).IsSpace(); }

CharacterLook& Label::LookOf(int index) {
  // Gives each character an entry on first use. An index outside the text throws.
  looks.resize(CharacterCount());
  return looks.at(index);
}

void Label::Paint(Painter& painter) const {
  if (text.empty() || Color.A <= 0) return;
  const int count = CharacterCount();
  TextPainting{.Text = Shaped(),
               .Style = Style ? *Style : LoadAsset<TextStyle>("Fonts/Outline"),
               .Looks = looks,
               .Corner = Rectangle().Local().Min,
               .Color = Color,
               .Count = VisibleCharacters < 0 ? count : std::min(VisibleCharacters, count)}
      .Paint(painter);
}

void Label::OnLayoutChanged() {
  if (fitsWidth || fitsHeight) RequestArrange();
}

void Label::Arrange() {
  // Width goes first: fixing it changes the box, and the height is then asked of text shaped for
  // that new box.
  if (fitsWidth) Rectangle().FixLength(0, PreferredSize().x);
  if (fitsHeight) Rectangle().FixLength(1, PreferredSize().y);
}

void Label::Invalidate() {
  isParseStale = isShapeStale = true;
  OnLayoutChanged();
}

const ShapedText& Label::Parsed() const {
  if (!shaped) shaped = std::make_unique<ShapedText>();
  if (std::exchange(isParseStale, false)) ParseRichText(text, format, shaped->Characters);
  return *shaped;
}

const ShapedText& Label::Shaped() const {
  const Vec2 box = Rectangle().Size();
  // `Parsed` is called first, as it creates `shaped` and refreshes its characters. Comparing the
  // box catches a resized rectangle that nobody reported. A label that fits its width does not
  // wrap, or its width would depend on itself.
  if (Parsed().Box != box || isShapeStale) shaped->Shape(format, box, format.Wrap && !fitsWidth);
  isShapeStale = false;
  return *shaped;
}

}  // namespace engine
