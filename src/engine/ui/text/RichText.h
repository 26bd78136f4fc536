#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"

namespace engine {

class Sprite;
struct TextFormat;

/// The pictures that <sprite=N> stands for, by number; a data asset.
struct TextSprites {
  STORED_FIELDS(Numbered)

  OrderedMap<std::string, const Sprite*> Numbered;
};

/// A code point or a sprite, with what the tags around it say.
struct TextCharacter {
  char32_t Code = 0;
  const engine::Sprite* Sprite = nullptr;
  /// Its bytes in the parsed text; none for a sprite.
  std::string_view Source;
  float Size = 0;
  std::optional<engine::Color> Color;

  /// Where a line may break.
  bool IsBreak() const { return Code == ' ' || Code == '\t' || Code == '\r' || Code == '\n'; }
  bool IsSpace() const { return IsBreak() || Code == U'\u00a0'; }
};

/// Replaces the contents of `characters`. A tag that is unknown or malformed stays as text.
void ParseRichText(std::string_view text, const TextFormat& format, std::vector<TextCharacter>& characters);

/// Cuts the first code point off UTF-8 text, which must not be empty. A stray byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

}  // namespace engine
