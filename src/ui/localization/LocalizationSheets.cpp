/*
 * Loads the CSV sheets of translated texts into one table and answers lookups in the current
 * language. Read empties the table and fills it again through Add, whose check for an English text
 * is what lets Localize use its fallback without a test. SetLanguage only changes which
 * translation is picked, so no sheet has to be read again.
 */
#include "ui/localization/LocalizationSheets.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Sheet.h"

namespace game {

namespace {

const std::string Folder = "Localization";
constexpr std::string_view KeyColumn = "Key";

}  // namespace

LocalizationSheets& LocalizationSheets::Get() { return engine::LoadAsset<LocalizationSheets>(Folder); }

std::unique_ptr<LocalizationSheets> LocalizationSheets::LoadAsset(const std::string&) {
  return std::make_unique<LocalizationSheets>();
}

void LocalizationSheets::Read() {
  texts.Clear();
  for (const std::string& name : Assets::Get().List("Resources/" + Folder, ".csv")) {
    Add(Sheet::Load(fmt::format("{}/{}", Folder, name)));
  }
}

void LocalizationSheets::Add(const Sheet& sheet) {
  for (const Sheet::Row& row : sheet.Rows()) {
    // HasKey looks in the table that is being filled, so a key repeated in another sheet is caught
    // as well as one repeated in this sheet.
    if (HasKey(row[KeyColumn])) row.Fail(KeyColumn, "the key is already taken");
    if (row[GameLanguageKey::English].empty()) row.Fail(KeyColumn, "the English text is missing");
    Translations& translations = texts.Add(row[KeyColumn], {});
    for (const std::string& code : sheet.Columns()) {
      // An empty cell gets no entry, so the lookup in Localize misses it and turns to English
      // instead of returning an empty text.
      if (code != KeyColumn && !row[code].empty()) translations[code] = row[code];
    }
  }
}

void LocalizationSheets::SetLanguage(std::string_view code) {
  language = code;
  LanguageChanged.Raise();
}

const std::string& LocalizationSheets::Localize(const std::string& key) const {
  const Translations& translations = texts[key];
  const auto found = translations.find(language);
  return (found != translations.end() ? found : translations.find(GameLanguageKey::English))->second;
}

std::string Translate(const std::string& key) {
  const auto& sheets = LocalizationSheets::Get();
  return sheets.HasKey(key) ? sheets.Localize(key) : key;
}

}  // namespace game
