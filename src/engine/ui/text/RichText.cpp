/*
 * Turns UTF-8 text with tags in angle brackets into a flat list of characters, each carrying the
 * size and colour in force where it stands. The parser walks the text once, tries whatever lies
 * between '<' and the next '>' as a tag, and passes anything it does not accept on as plain code
 * points. Opening tags push onto a colour or size stack, closing tags pop, and each added
 * character reads the tops. Sources are views into the parsed text, so that text must outlive the
 * characters.
 */
#include "engine/ui/text/RichText.h"

#include <bit>
#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/TextFormat.h"

namespace engine {
namespace {

/// The colours that <color=name> stands for; a data asset.
struct TextColors {
  STORED_FIELDS(Named)

  OrderedMap<std::string, Color> Named;
};

std::optional<Color> ParseColor(std::string_view value) {
  if (const Color* named = LoadAsset<TextColors>("Fonts/Colors").Named.Find(std::string(value)))
    return *named;
  const bool isHex =
      value.starts_with('#') && value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
  if (!isHex || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  return Read<Color>(Json(std::string(value)));
}

// With a base size of 40, "50%" gives 20 and "50" gives 50; another unit gives nothing.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
  float number = 0;
  const char* end = std::from_chars(value.data(), value.data() + value.size(), number).ptr;
  const std::string_view unit = value.substr(end - value.data());
  // A failed parse leaves the 0 from above, and from_chars also accepts "inf" and "nan", so this
  // test turns all of them away.
  if (!std::isfinite(number) || number <= 0) return std::nullopt;
  if (unit == "%") return baseSize * number / 100;
  return unit.empty() ? std::optional(number) : std::nullopt;
}

class Parser {
 public:
  Parser(const TextFormat& format, std::vector<TextCharacter>& characters)
      : format(format), characters(characters) {}

  void Parse(std::string_view text) {
    while (!text.empty()) {
      const std::size_t tagEnd = text[0] == '<' ? text.find('>') : text.npos;
      if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1))) {
        text.remove_prefix(tagEnd + 1);
      } else {
        // Only one code point is taken after a refused tag, so a real tag inside it still counts:
        // "<<b>" gives a '<' and then the tag "<b>".
        const std::string_view rest = text;
        const char32_t code = TakeCodePoint(text);
        Add({.Code = code, .Source = rest.substr(0, rest.size() - text.size())});
      }
    }
  }

 private:
  bool ApplyTag(std::string_view tag) {
    const std::string_view name = TakeUntil(tag, '=');
    if (tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"')) tag = tag.substr(1, tag.size() - 2);

    if (name == "color") return Open(colors, ParseColor(tag));
    // A percentage is of the format's size, not of the enclosing tag's, so nested percentages do
    // not multiply.
    if (name == "size") return Open(sizes, ParseSize(tag, format.Size));
    if (name == "/color") return Close(colors);
    if (name == "/size") return Close(sizes);
    if (name == "sprite" || name == "sprite index") return AddSprite(NumberedSprite(tag));
    if (name == "sprite name") return AddSprite(&LoadAsset<Sprite>(std::string(tag)));
    return name == "b" || name == "/b";
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is still accepted, which keeps it from showing as text.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  const Sprite* NumberedSprite(std::string_view number) const {
    const TextSprites& sprites = format.Sprites ? *format.Sprites : LoadAsset<TextSprites>("Fonts/Sprites");
    const auto* found = sprites.Numbered.Find(std::string(number));
    return found ? *found : nullptr;
  }

  bool AddSprite(const Sprite* sprite) {
    if (sprite) Add({.Sprite = sprite});
    return sprite != nullptr;
  }

  void Add(TextCharacter character) {
    character.Size = sizes.empty() ? format.Size : sizes.back();
    if (!colors.empty()) character.Color = colors.back();
    characters.push_back(character);
  }

  const TextFormat& format;
  std::vector<TextCharacter>& characters;
  std::vector<Color> colors;
  std::vector<float> sizes;
};

}  // namespace

void ParseRichText(std::string_view text, const TextFormat& format, std::vector<TextCharacter>& characters) {
  characters.clear();
  Parser(format, characters).Parse(text);
}

char32_t TakeCodePoint(std::string_view& text) {
  constexpr char32_t Replacement = U'\ufffd';
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  // The leading ones of the first byte give the sequence's length: none for ASCII, one for a stray
  // continuation byte, two to four for a longer sequence.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  // Keeps the payload bits of the first byte: for 0xE2 the length is 3, the mask 0x0F and the
  // result 2.
  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, so the next call starts with it and no valid character
    // is lost.
    if (text.empty() || (text[0] & 0xc0) != 0x80) return Replacement;
    code = code << 6 | (text[0] & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace engine
