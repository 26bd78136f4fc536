#pragma once

#include "engine/base/Fields.h"
#include "engine/ui/Alignment.h"

namespace engine {

class Font;
struct TextSprites;

/// Everything that decides where the characters of a text go.
struct TextFormat {
  STORED_FIELDS(Font, Sprites, Size, MinSize, Align, Wrap, CharacterSpacing, LineSpacing)

  /// Null stands for "Fonts/Latin".
  const engine::Font* Font = nullptr;
  /// Null stands for "Fonts/Sprites".
  const TextSprites* Sprites = nullptr;
  float Size = 40;
  /// Text that does not fit its box shrinks, down to this size.
  float MinSize = 20;
  Alignment Align = Alignment::Center;
  bool Wrap = false;
  /// Added after each character, as a share of the size.
  float CharacterSpacing = 0;
  /// The height of a line, as a share of the size.
  float LineSpacing = 1.15f;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
