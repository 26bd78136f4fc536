/*
 * Works the settings screen in the running game and checks that a switch or a language change acts
 * at once on volumes, haptics and visible texts. Starting again after Kill() shows that the
 * switches were saved.
 */
#include "battle/units/UnitData.h"
#include "economy/eras/ErasData.h"
#include "flow/save/SettingsData.h"
#include "sdk/PublisherTest.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {
namespace {

using testing::ElementsAre;
using SettingsScreenTest = PublisherTest;

TEST_F(SettingsScreenTest, EachSwitchTakesEffectAtOnceAndSurvivesAKill) {
  Start();
  platform.PlayedHaptics.clear();
  Tap("OpenSettings");
  EXPECT_THAT(platform.PlayedHaptics, ElementsAre(HapticPreset::LightImpact));
  Tap("VibrationToggle");
  Tap("MusicToggle");
  // Still the one from opening the screen: the tap that turns vibration off adds none, nor does
  // the next.
  EXPECT_THAT(platform.PlayedHaptics, testing::SizeIs(1));
  EXPECT_EQ(Volume("MusicVolume"), -80);
  EXPECT_EQ(Volume("SoundsVolume"), 0);
  Tap("SoundsToggle");

  Kill();
  platform.AreHapticsEnabled = true;
  Start();
  // The sounds switch mutes the sounds, UI and ambient volumes together, and the music switch its
  // own; -80 is off and 0 is on.
  for (const char* parameter : {"MusicVolume", "SoundsVolume", "UiVolume", "AmbientVolume"}) {
    EXPECT_EQ(Volume(parameter), -80) << parameter;
  }
  EXPECT_FALSE(Shared<SettingsData>::Get().IsVibrationOn);
  Tap("OpenSettings");
  Tap("SoundsToggle");
  EXPECT_EQ(Volume("AmbientVolume"), 0);
}

TEST_F(SettingsScreenTest, TheArrowsGoRoundBothLanguagesAndTheLinksOpen) {
  platform.Settings.Language = "ru";
  Start();
  Tap("OpenSettings");
  Tap("TermsOfUse");
  EXPECT_THAT(platform.OpenedLinks, ElementsAre(testing::EndsWith("terms.html")));
  EXPECT_TRUE(Shows("Настройки"));
  // With two languages either arrow leads to the other one, so previous and then next comes back
  // to ru.
  Tap("PreviousLanguage");
  EXPECT_TRUE(Shows("Settings"));
  Tap("NextLanguage");
  EXPECT_EQ(Shared<SettingsData>::Get().SelectedLanguage, "ru");
  Tap("Close");
  EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
}

TEST_F(SettingsScreenTest, TheOpenPanelFollowsTheLanguage) {
  StartFrom(R"("OpenedControlItems": [120, 151])");
  const auto expectTranslated = [this](const std::string& tab, const std::string& key) {
    Tap(tab);
    // The key is translated once before the switch and again after it. The two texts have to
    // differ, or the old one would still show.
    const std::string before = Translate(key);
    player.WaitFor(Target::Text(before));
    for (const char* button : {"OpenSettings", "NextLanguage", "Close"}) Tap(button);
    RunSeconds(1);
    EXPECT_FALSE(Shows(before)) << tab;
    EXPECT_TRUE(Shows(Translate(key))) << tab;
  };
  expectTranslated("UpgradesTab", Runtime().CurrentUnits().front().UnitData->Name);
  expectTranslated("MapTab", NextEra()->Name);
}

}  // namespace
}  // namespace game
