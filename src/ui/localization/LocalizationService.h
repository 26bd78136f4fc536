#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "ui/localization/LocalizationData.h"

namespace game {

/// Chooses the language and its font set, and keeps the choice in the settings file.
class LocalizationService final : public Component {
 public:
  STORED_FIELDS(localizationData)

  struct LanguageKey {
    std::string_view Code;
    GameLanguage Language;
  };
  /// The languages that the sheets are written in.
  static constexpr std::array<LanguageKey, 2> GameLanguageKeys{
      {{GameLanguageKey::English, GameLanguage::English}, {GameLanguageKey::Russian, GameLanguage::Russian}}};
  /// The device languages that have sheets. A device names them by the same codes.
  static constexpr auto SystemLanguageKeys = GameLanguageKeys;

  /// Reads the sheets and takes the stored language, or else the device's, or else English.
  void Init();
  /// A language without sheets changes only the font set.
  void SetLocalization(GameLanguage gameLanguage);

  const std::string& SelectedLanguage() const;
  GameLanguage ChoosingGameLanguage() const { return choosingLanguage; }
  /// Null when the data has no set for the language and none for English.
  const FontData* CachedFontData() const { return cachedFontData; }

 private:
  void SetSelectedLanguage(std::string_view code);

  const LocalizationData* localizationData = nullptr;
  GameLanguage choosingLanguage = GameLanguage::English;
  const FontData* cachedFontData = nullptr;
};

}  // namespace game
