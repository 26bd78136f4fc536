/*
 * Simulates fingers on the screen and checks which buttons click, how presses end, how a list
 * scrolls and what the UI inspection reports. Touches are given in screen pixels while sizes in
 * the descriptions are canvas units, two to a pixel. CountClicks has to follow the building of the
 * canvas, because it subscribes to the buttons that exist at that moment.
 */
#include "UiTest.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchRouter.h"

namespace engine {
namespace {

constexpr Vec2 Middle{270, 480};

class UiTouchTest : public UiTest {
 protected:
  void CountClicks() {
    for (Button* button : canvas->FindAllInChildren<Button>(Inactive::Include)) {
      button->Clicked.Subscribe(*button, [this] { ++clicks; });
    }
  }

  // Starts again from zero, so each call gives the clicks of its own tap and not a running total.
  int ClicksOfTap(Vec2 pixel = Middle) {
    clicks = 0;
    Tap(pixel);
    return clicks;
  }

  ScrollView& ShowList() {
    canvas = &LoadAsset<Template>("Showcase/List").Instantiate();
    RunFrames(1);
    CountClicks();
    return *canvas->FindInChildren<ScrollView>();
  }

  void Swipe(Vec2 step, int frames) {
    platform.Press(Middle);
    // Step 0 holds the finger still for one frame, so the press is seen before any movement. The
    // finger then advances one step a frame: {0, 6} over 6 frames ends 36 pixels up.
    for (int i = 0; i <= frames; ++i) {
      platform.Move(Middle + step * static_cast<float>(i));
      RunFrames(1);
    }
    platform.Release(Middle + step * static_cast<float>(frames));
    RunFrames(1);
  }

  static UiSighting SightingOf(const std::string& name) {
    const auto sightings = InspectUi();
    // An unknown name makes find return the end, and at() then throws instead of reading past the
    // list.
    return sightings.at(std::ranges::find(sightings, name, &UiSighting::Name) - sightings.begin());
  }

  int clicks = 0;
};

TEST_F(UiTouchTest, OnlyAnUncoveredAnsweringButtonIsClicked) {
  Show(R"("Buy": {"Components": {"UiRect": {"Size": 200}, "Button": {}, "AlphaGroup": {}, "Canvas": {}},
                  "Children": {"Icon": {"Components": {"Image": {}}}}},
          "Cover": {"Active": false, "Components": {"Image": {}}})");
  CountClicks();
  EXPECT_EQ(ClicksOfTap(), 1);
  // 55 pixels are 110 units, just beyond the button's half width of 100.
  EXPECT_EQ(ClicksOfTap(Middle + Vec2(55, 0)), 0);

  At("Cover").SetActive(true);
  EXPECT_EQ(ClicksOfTap(), 0);
  EXPECT_TRUE(SightingOf("Buy").IsCovered);
  Get<Canvas>("Buy").OverrideSorting = true;
  Get<Canvas>("Buy").SortingOrder = 1;
  EXPECT_EQ(ClicksOfTap(), 1);

  TouchRouter::Get().IsEnabled = false;
  EXPECT_EQ(ClicksOfTap(), 0);
  Get<Canvas>("Buy").IgnoresInputSwitch = true;
  EXPECT_EQ(ClicksOfTap(), 1);

  Get<AlphaGroup>("Buy").IsInteractable = false;
  EXPECT_EQ(ClicksOfTap(), 0);
  // Made interactable again so that the zero scale alone explains the missing click.
  Get<AlphaGroup>("Buy").IsInteractable = true;
  At("Buy").SetLocalScale(Vec3(0));
  EXPECT_EQ(ClicksOfTap(), 0);
}

TEST_F(UiTouchTest, APressEndsWithoutAClickWhenTheFingerOrTheButtonLeaves) {
  Show(R"("Buy": {"Components": {"UiRect": {"Size": 200}, "Button": {}}})");
  CountClicks();
  auto& button = Get<Button>("Buy");
  int releases = 0;
  button.Released.Subscribe(button, [&] { ++releases; });

  // The finger ends 100 pixels, or 200 units, from the centre and so off the button. This press
  // and the one cut short below account for the two releases.
  Swipe({20, 0}, 5);
  platform.Press(Middle);
  RunFrames(1);
  EXPECT_TRUE(button.IsPressed());
  At("Buy").SetActive(false);
  RunFrames(1);
  At("Buy").SetActive(true);
  platform.Release(Middle);
  RunFrames(1);

  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(releases, 2);
  EXPECT_FALSE(button.IsPressed());
}

TEST_F(UiTouchTest, AToggleSwitchesItsObjects) {
  Show(
      R"("Sound": {"Components": {"Toggle": {"WhenOn": "On", "WhenOff": "Off"}}, "Children": {"On": {}, "Off": {}}})");
  EXPECT_FALSE(At("Sound/On").IsActive());
  Tap(Middle);
  EXPECT_TRUE(At("Sound/On").IsActive());
  EXPECT_FALSE(At("Sound/Off").IsActive());
}

TEST_F(UiTouchTest, AWorldButtonIsTouchedWhereItShows) {
  // The scale makes the button one world unit wide, centred one unit to the right, so a tap in the
  // middle of the screen misses it.
  canvas = &Build(R"({"Position": [1, 0, 5], "Scale": 0.01,
                      "Components": {"UiRect": {"Size": 100}, "Canvas": {"Mode": "World"}, "Button": {}}})");
  CountClicks();
  EXPECT_EQ(ClicksOfTap(), 0);
  EXPECT_EQ(ClicksOfTap(Middle + Vec2(96, 0)), 1);
}

TEST_F(UiTouchTest, AFlungListCoastsWithoutClickingAndSpringsBackAtItsEnd) {
  ScrollView& list = ShowList();
  Swipe({0, 6}, 6);
  const float atRelease = list.NormalizedPosition();
  EXPECT_LT(atRelease, 1);
  RunSeconds(0.3f);
  EXPECT_LT(list.NormalizedPosition(), atRelease - 0.05f);

  list.ScrollToTop();
  // Drags the content down 120 pixels from the top, past its end, so it has to spring back to 0.
  Swipe({0, -20}, 6);
  EXPECT_LT(list.Content->AnchoredPosition().y, -50);
  RunSeconds(1.5f);
  EXPECT_NEAR(list.Content->AnchoredPosition().y, 0, 0.01f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTouchTest, InspectionLeadsToAButtonThatIsScrolledAway) {
  ScrollView& list = ShowList();
  const UiSighting hidden = SightingOf("Last");
  EXPECT_TRUE(hidden.HiddenBy == &list);
  EXPECT_FALSE(hidden.TouchPoint);

  list.ScrollTo(hidden.Button->Rectangle());
  // A sighting is a snapshot, so the touch point must be asked for again after scrolling.
  EXPECT_EQ(ClicksOfTap(SightingOf("Last").TouchPoint.value()), 1);
  for (const UiSighting& sighting : InspectUi()) {
    EXPECT_FALSE(sighting.Overflows || sighting.IsTooSmall) << sighting.Text;
  }
}

}  // namespace
}  // namespace engine
