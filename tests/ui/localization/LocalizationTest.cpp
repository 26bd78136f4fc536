/*
 * Checks which language the game picks, how labels follow it and whether the sheets cover the keys
 * that the UI templates use. StartService creates the settings first, then builds and initialises
 * the localization service and shares it. Tests therefore write their settings, device language or
 * extra sheets before they call it.
 */
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"
#include "flow/save/PlayerSettingsService.h"
#include "ui/UiFrameworkTest.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizationSheets.h"

#include <regex>

namespace game {

namespace {

class LocalizationTest : public UiFrameworkTest {
 protected:
  LocalizationService& StartService() {
    Shared<PlayerSettingsService>::Emplace().Init();
    auto& service =
        Build(R"({"Components": {"LocalizationService": {"localizationData": "Data/LocalizationData"}}})")
            .GetComponent<LocalizationService>();
    service.Init();
    Shared<LocalizationService>::Set(service);
    return service;
  }
};

TEST_F(LocalizationTest, TheStoredLanguageComesFirstThenTheDevicesThenEnglish) {
  // An empty or unknown stored language such as "xx" gives way to the device's, and a device
  // language without support, such as "fi", gives way to English.
  const std::array<std::string, 3> storedDeviceAndChosen[] = {
      {"ru", "en", "ru"}, {"en", "ru", "en"}, {"", "ru", "ru"}, {"", "fi", "en"}, {"xx", "ru", "ru"}};
  for (const auto& [stored, device, chosen] : storedDeviceAndChosen) {
    folder.Write("data/Settings.json", R"({"SelectedLanguage": ")" + stored + "\"}");
    platform.Settings.Language = device;
    EXPECT_EQ(StartService().SelectedLanguage(), chosen) << stored << " " << device;
    EXPECT_EQ(LocalizationSheets::Get().Language(), chosen);
  }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage) {
  // Dog has no Russian text, so it stays "Dog" when the language changes. The third label names a
  // key that is in no sheet and keeps its own "Eel".
  folder.Write("Resources/Localization/Pets.csv", "Key,en,ru\nCat,Cat,Кот\nDog,Dog,\n");
  auto& service = StartService();
  const auto labels = BuildCanvas(R"(
    "A": {"Components": {"Label": {}, "LocalizedUiLabel": {"LocalizationKey": "Cat"}}},
    "B": {"Components": {"Label": {}, "LocalizedUiLabel": {"LocalizationKey": "Dog"}}},
    "C": {"Components": {"Label": {"Text": "Eel"}, "LocalizedUiLabel": {"LocalizationKey": "None"}}})")
                          .FindAllInChildren<Label>();
  const auto texts = [&] { return labels[0]->Text() + labels[1]->Text() + labels[2]->Text(); };
  EXPECT_EQ(texts(), "CatDogEel");

  service.SetLocalization(GameLanguage::Russian);
  EXPECT_EQ(texts(), "КотDogEel");
  // The font changes with the language even on the label that has no translation.
  EXPECT_EQ(labels[2]->Format().Font, &LoadAsset<Font>("Fonts/Cyrillic"));

  // This request is turned down: the texts stay as they were, and the settings still hold "ru".
  service.SetLocalization(GameLanguage::German);
  EXPECT_EQ(texts(), "КотDogEel");
  EXPECT_THAT(folder.Read("data/Settings.json"), testing::HasSubstr("\"ru\""));
}

TEST_F(LocalizationTest, AKeyInTwoSheetsIsAnError) {
  // The key already stands in another sheet, so the start has to fail and name it.
  folder.Write("Resources/Localization/Pets.csv", "Key,en\nCommon.Ok,Purr\n");
  EXPECT_THROW_WITH(StartService(), "Common.Ok");
}

TEST_F(LocalizationTest, EveryKeyOfATemplateIsTranslated) {
  StartService();
  // The first group captures the key. Empty keys do not match and are passed over.
  const std::regex keyField(R"re("LocalizationKey":\s*"([^"]+)")re");
  int keyCount = 0;
  for (const std::string& name : Assets::Get().List("Resources/Ui", ".json")) {
    std::ifstream file(Assets::Get().Locate("Resources/Ui/" + name + ".json"));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    for (std::sregex_iterator key(text.begin(), text.end(), keyField), end; key != end; ++key, ++keyCount) {
      EXPECT_TRUE(LocalizationSheets::Get().HasKey((*key)[1])) << name << ": " << (*key)[1];
    }
  }
  // Without this the test would also pass if no template were found or the pattern matched
  // nothing.
  EXPECT_GT(keyCount, 0);
}

}  // namespace

}  // namespace game
