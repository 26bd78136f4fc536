#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiElement.h"
#include "engine/ui/text/TextFormat.h"

namespace engine {

struct ShapedText;
struct TextStyle;

/// A change to one character of a label, for animation.
struct CharacterLook {
  /// In the label's own units.
  Vec3 Offset;
  /// About the middle of the character.
  Vec3 Scale{1};
  /// Multiplies the character's colour.
  engine::Color Color;
};

/// UTF-8 text with the tags <color>, <size>, <sprite> and <b>, laid out only when somebody asks. A
/// "character" is a code point or a sprite; tags do not count.
class Label final : public Graphic {
 public:
  template <class Visitor>
  void VisitFields(Visitor& visitor) {
    Graphic::VisitFields(visitor);
    format.VisitFields(visitor);
    VisitEach(visitor, "Text, Style, FitWidth, FitHeight", text, Style, fitsWidth, fitsHeight);
  }

  static constexpr int AllCharacters = -1;

  Label();
  ~Label() override;

  const std::string& Text() const { return text; }
  /// Free when the text is the same. Another text resets every `CharacterLook`.
  void SetText(std::string_view newText);
  /// The text without its tags and sprites.
  std::string PlainText() const;

  const TextFormat& Format() const { return format; }
  void SetFormat(const TextFormat& newFormat);
  void SetFont(const Font* font);
  void SetFontSize(float size);
  void SetCharacterSpacing(float spacing);

  /// The room that the text takes at its full size, wrapped to the rectangle if it wraps.
  Vec2 PreferredSize() const;
  /// The font size after shrinking to fit.
  float FittedSize() const;
  /// Whether the text sticks out of the rectangle even at its least size.
  bool Overflows() const;

  int CharacterCount() const;
  /// False for white space.
  bool IsCharacterVisible(int index) const;
  /// The reference holds until the text changes.
  CharacterLook& LookOf(int index);
  void ResetCharacterLooks() { looks.clear(); }

  void Paint(Painter& painter) const override;

  /// Null stands for "Fonts/Outline".
  const TextStyle* Style = nullptr;
  /// Only so many characters show, each in its final place.
  int VisibleCharacters = AllCharacters;

 private:
  void OnEnable() override { OnLayoutChanged(); }
  void OnLayoutChanged() override;
  void Arrange() override;

  void Invalidate();
  const ShapedText& Parsed() const;
  const ShapedText& Shaped() const;

  std::string text;
  TextFormat format;
  /// The rectangle takes the text's preferred width, or height.
  bool fitsWidth = false;
  bool fitsHeight = false;
  std::vector<CharacterLook> looks;
  mutable std::unique_ptr<ShapedText> shaped;
  mutable bool isParseStale = true;
  mutable bool isShapeStale = true;
};

}  // namespace engine
