/*
 * Drives the kit's widgets through fake touches and simulated time, then checks their events and
 * what they show. BuildWidget puts one widget in the middle of the screen, where Tap and the
 * direct presses land, and keeps its child image in `fill`. Handlers append letters to `notes`, so
 * a single string checks both how often events fire and in what order.
 */
#include "engine/base/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/UiFrameworkTest.h"
#include "ui/widgets/UpgradeButton.h"
#include "ui/widgets/bars/IncUiProgressBar.h"
#include "ui/widgets/bars/MultiplyBar.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

namespace {

class WidgetsTest : public UiFrameworkTest {
 protected:
  /// An object in the middle of the screen with these components and a child image, "Fill".
  SceneObject& BuildWidget(const std::string& components) {
    // `components` is pasted in after the UiRect entry, so it must be a list of JSON members
    // without enclosing braces.
    SceneObject& canvas =
        BuildCanvas(R"("Widget": {"Components": {"UiRect": {"Size": 400}, )" + components +
                    R"(}, "Children": {"Fill": {"Components": {"UiRect": {}, "Image": {}}}}})");
    RunFrames(1);
    fill = canvas.FindInChildren<Image>();
    return canvas.Child(0);
  }
  // No frame runs between the press and the release, so a test has to run frames afterwards to see
  // the effect.
  void Tap() {
    platform.Press(middle);
    platform.Release(middle);
  }

  const Vec2 middle = Vec2(platform.Settings.ScreenSize) / 2.0f;
  Ref<Image> fill;
  Scope owner;
  std::string notes;
};

TEST_F(WidgetsTest, EveryTemplateOfTheKitLoads) {
  SceneObject& canvas = BuildCanvas("");
  const auto names = Assets::Get().List("Resources/Ui/Kit", ".json");
  // Without this check an empty listing would skip the loop and the test would pass without
  // loading anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names)
    EXPECT_NO_THROW(LoadAsset<Template>("Ui/Kit/" + name).Instantiate(&canvas));
}

TEST_F(WidgetsTest, AHeldButtonFiresEverFasterAndATapOnce) {
  auto& button = BuildWidget(R"("UpgradeButton": {})").GetComponent<UpgradeButton>();
  std::vector<double> times;
  button.OnPress.Subscribe(owner, [&] { times.push_back(GameTime()); });
  button.Clicked.Subscribe(owner, [&] { notes += 'c'; });
  button.OnRelease.Subscribe(owner, [&] { notes += 'r'; });

  platform.Press(middle);
  RunSeconds(1.35f);
  platform.Release(middle);
  RunFrames(2);
  // The gaps shrink from 0.5 to 0.35, 0.25 and then 0.1 s. The next repeat would come at 1.4 s,
  // after the release at 1.35 s.
  const std::array expected{0.0, 0.5, 0.85, 1.1, 1.2, 1.3};
  // Stops the test on a mismatch, since the loop below indexes `expected` by the size of `times`.
  ASSERT_EQ(times.size(), expected.size());
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[0], expected[i], 0.01);

  Tap();
  RunFrames(2);
  // Six clicks and one release for the hold, then one of each for the tap.
  EXPECT_EQ(notes, "ccccccrcr");
}

TEST_F(WidgetsTest, AButtonHiddenInMidBounceKeepsItsSize) {
  SceneObject& button = BuildWidget(R"("Button": {}, "AnimatedButton": {})");
  Tap();
  RunSeconds(0.1f);
  EXPECT_NEAR(button.LocalScale().x, 0.8f, 0.01f);
  button.SetActive(false);
  // Checked without running another frame: hiding the button must itself restore the scale.
  EXPECT_EQ(button.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ABarFillsToItsMaximumAndAJumpEndsTheMotion) {
  auto& bar = BuildWidget(R"("UIProgressBar": {"progressBar": "Fill"})").GetComponent<UIProgressBar>();
  bar.OnFillEnd.Subscribe(owner, [&](auto&) { notes += 'e'; });
  bar.OnFillMaxEnd.Subscribe(owner, [&](auto&) { notes += 'm'; });
  bar.UpdateFill(0.95f, false);
  RunSeconds(0.5f);
  EXPECT_NEAR(bar.ActualFill(), 0.5f, 0.01f);
  RunSeconds(0.6f);
  // The target was 0.95, yet the image ends at exactly 0.9, and the end event comes before the one
  // for the maximum.
  EXPECT_EQ(fill->FillAmount, 0.9f);
  EXPECT_EQ(notes, "em");

  // Starts a motion to 0 that the jump must cancel. If it lived on, the fill would have left 0.5
  // within the second.
  bar.UpdateFill(0, false);
  bar.UpdateFill(0.5f, true);
  RunSeconds(1);
  EXPECT_EQ(fill->FillAmount, 0.5f);
}

TEST_F(WidgetsTest, ACountingBarReportsEachWholeStep) {
  auto& bar = BuildWidget(R"("IncUiProgressBar": {"progressBar": "Fill"})").GetComponent<IncUiProgressBar>();
  // Jumps before anyone subscribes, so the notes hold only what the motion from 1.3 to 2.5
  // reports: one step, at 2, and the end. The image then shows the fraction, 0.5.
  bar.UpdateFill(1.3f, true);
  bar.OnStepFill.Subscribe(owner, [&](auto&) { notes += 's'; });
  bar.OnFillEnd.Subscribe(owner, [&](auto&) { notes += 'e'; });
  bar.UpdateFill(2.5f, false);
  RunSeconds(2);
  EXPECT_EQ(notes, "se");
  EXPECT_EQ(fill->FillAmount, 0.5f);
}

TEST_F(WidgetsTest, AnInvertedBarMovesOnFromItsOwnFill) {
  auto& bar = BuildWidget(R"("CellableUiProgressBar": {"progressBarImage": "Fill", "isInverted": true})")
                  .GetComponent<CellableUiProgressBar>();
  bar.Init(4);
  bar.UpdateProgress(0, 0.5f);
  bar.UpdatePercent(0.6f);
  RunSeconds(0.1f);
  // Half of the first of four cells is 0.125, and 0.1 s of motion adds 0.1. The inverted image
  // shows the rest, 0.775.
  EXPECT_NEAR(fill->FillAmount, 1 - 0.225f, 0.01f);
  bar.SetPercent(0.01f);
  EXPECT_FALSE(fill->Object().IsActive());
}

TEST_F(WidgetsTest, TheArrowTurnsAtTheEndsAndStopsOverAMultiplier) {
  auto& bar =
      BuildWidget(R"("MultiplyBar": {"arrowTransform": "Fill", "arrowMaxPosition": 100, "arrowSpeed": 60,
    "arrowSpeedCurve": 1, "sections": [{"Multiplier": 2, "WidthFactor": 0.2, "MultiplierTextTransform": "."},
                                       {"Multiplier": 3, "WidthFactor": 0.3, "MultiplierTextTransform": "."},
                                       {"Multiplier": 5, "WidthFactor": 0.5, "MultiplierTextTransform": "."}]})")
          .GetComponent<MultiplyBar>();
  bar.Init();
  // Each launch goes on from where the last one stopped, at one unit a frame. 45 frames reach 45,
  // in the section from 20 to 50. 80 more make 125, which turns at 100 and comes back to 75. 85
  // more turn at 0 and end at 10, in the first section.
  const auto stopAfter = [&](int frames) {
    bar.LaunchArrow();
    for (int i = 0; i < frames; ++i) bar.CustomUpdate();
    return bar.StopArrow(true);
  };
  EXPECT_EQ(stopAfter(45), 3);
  EXPECT_EQ(stopAfter(80), 5);
  EXPECT_NEAR(fill->Rectangle().AnchoredPosition().x, 75, 0.01f);
  EXPECT_EQ(stopAfter(85), 2);
}

}  // namespace

}  // namespace game
