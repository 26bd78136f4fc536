#include "flow/save/SettingsData.h"
#include "sdk/PublisherTest.h"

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
  EXPECT_THAT(platform.PlayedHaptics, testing::SizeIs(1));
  EXPECT_EQ(Volume("MusicVolume"), -80);
  EXPECT_EQ(Volume("SoundsVolume"), 0);
  Tap("SoundsToggle");

  Kill();
  platform.AreHapticsEnabled = true;
  Start();
  for (const char* parameter : {"MusicVolume", "SoundsVolume", "UiVolume", "AmbientVolume"}) {
    EXPECT_EQ(Volume(parameter), -80) << parameter;
  }
  EXPECT_FALSE(Shared<SettingsData>::Get().IsVibrationOn);
  Tap("OpenSettings");
  Tap("SoundsToggle");
  EXPECT_EQ(Volume("AmbientVolume"), 0);
}

TEST_F(SettingsScreenTest, TheArrowsChooseEnglishAndTheLinksOpen) {
  platform.Settings.Language = "ru";
  Start();
  Tap("OpenSettings");
  Tap("TermsOfUse");
  EXPECT_THAT(platform.OpenedLinks, ElementsAre(testing::EndsWith("terms.html")));
  EXPECT_TRUE(Shows("Настройки"));
  Tap("PreviousLanguage");
  EXPECT_TRUE(Shows("Settings"));
  Tap("NextLanguage");
  EXPECT_EQ(Shared<SettingsData>::Get().SelectedLanguage, "en");
  Tap("Close");
  EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
}

}  // namespace
}  // namespace game
