#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "ui/localization/GameLanguage.h"

namespace engine {
class Font;
struct TextStyle;
}  // namespace engine

namespace game {

/// The names of the looks that a font set offers.
struct FontAttributeId {
  static constexpr std::string_view Default = "Default", Outline = "Outline", YellowOutline = "YellowOutline";
};

struct FontAttributesData {
  std::string FontLook;
  const TextStyle* Material = nullptr;
  float CharacterSpacing = 0;
  STORED_FIELDS(FontLook, Material, CharacterSpacing)
};

/// The font of one language, and its looks.
struct FontData {
  game::GameLanguage GameLanguage{};
  const Font* FontAsset = nullptr;
  std::vector<FontAttributesData> Attributes;
  STORED_FIELDS(GameLanguage, FontAsset, Attributes)

  /// The look of that name, or else the first; null when there is none at all.
  const FontAttributesData* FindLook(std::string_view fontLook) const;
};

class LocalizationData {
 public:
  STORED_FIELDS(fontDatas)

  /// The font set of the language, or else of English; null when neither exists.
  const FontData* TryGetFontData(GameLanguage language) const;

 private:
  std::vector<FontData> fontDatas;
};

}  // namespace game
