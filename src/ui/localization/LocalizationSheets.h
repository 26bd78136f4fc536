#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "ui/localization/GameLanguage.h"

namespace engine {
class Sheet;
}  // namespace engine

namespace game {

/// The translated texts: every sheet of "Resources/Localization/", each with a column "Key" and a column for
/// each language code. An empty or absent translation falls back on English.
class LocalizationSheets {
 public:
  static LocalizationSheets& Get();
  static std::unique_ptr<LocalizationSheets> LoadAsset(const std::string&);

  /// Reads all sheets anew. A repeated key and a row without English are errors.
  void Read();

  const std::string& Language() const { return language; }
  /// Raises `LanguageChanged`.
  void SetLanguage(std::string_view code);

  bool HasKey(const std::string& key) const { return texts.Contains(key); }
  /// The text in the current language; throws for an unknown key.
  const std::string& Localize(const std::string& key) const;

  Event<> LanguageChanged;

 private:
  using Translations = std::map<std::string, std::string, std::less<>>;

  void Add(const Sheet& sheet);

  OrderedMap<std::string, Translations> texts;
  std::string language{GameLanguageKey::English};
};

/// The text of a name in the game's data: its translation, or the name as it stands when no sheet has it.
std::string Translate(const std::string& key);

}  // namespace game
