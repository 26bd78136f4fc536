/*
 * Picks the language at startup and applies each later choice to the font set, the settings and
 * the sheets.
 */
#include "ui/localization/LocalizationService.h"

#include <algorithm>

#include "core/Shared.h"
#include "engine/platform/Platform.h"
#include "flow/save/PlayerSettingsService.h"
#include "flow/save/SettingsData.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

namespace {

GameLanguage StartLanguage(const std::string& storedCode) {
  for (const auto& key : LocalizationService::GameLanguageKeys) {
    if (key.Code == storedCode) return key.Language;
  }
  for (const auto& key : LocalizationService::SystemLanguageKeys) {
    if (key.Code == Platform::Get().Language()) return key.Language;
  }
  return GameLanguage::English;
}

}  // namespace

void LocalizationService::Init() {
  // The sheets are read before a language is set on them. The choice is also saved here, so a
  // language taken from the device counts as the stored one at the next start.
  LocalizationSheets::Get().Read();
  SetLocalization(StartLanguage(SelectedLanguage()));
}

void LocalizationService::SetLocalization(GameLanguage gameLanguage) {
  choosingLanguage = gameLanguage;
  cachedFontData = localizationData->TryGetFontData(gameLanguage);
  const auto key = std::ranges::find(GameLanguageKeys, gameLanguage, &LanguageKey::Language);
  // For German, the font set and `choosingLanguage` have changed by now, but the saved code and
  // the sheets keep the previous language.
  if (key == GameLanguageKeys.end()) return;
  SetSelectedLanguage(key->Code);
  LocalizationSheets::Get().SetLanguage(key->Code);
}

const std::string& LocalizationService::SelectedLanguage() const {
  return Shared<SettingsData>::Get().SelectedLanguage;
}

void LocalizationService::SetSelectedLanguage(std::string_view code) {
  Shared<SettingsData>::Get().SelectedLanguage = code;
  Shared<PlayerSettingsService>::Get().SaveSettings();
}

}  // namespace game
