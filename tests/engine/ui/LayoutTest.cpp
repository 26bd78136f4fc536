/*
 * Lays out small JSON-described canvases and compares the resulting edges with numbers worked out
 * by hand. Show builds the tree and runs one frame, so the first reading is of a settled layout.
 * After that, a test changes the screen, the tree or a component, and some changes need another
 * RunFrames before the edges are read.
 */
#include "UiTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

using testing::ElementsAre;
using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, RectanglesTakeTheirDescribedPlaces) {
  // The canvas is 1080x1920. A four-part margin reads left, top, right, bottom: 10, 20, 30, 40
  // gives 10, 1920-20=1900, 1080-30=1050 and 40. The two TopRight rows differ in Pivot alone and
  // must give the same box.
  const std::pair<const char*, std::array<int, 4>> cases[] = {
      {R"({})", {0, 0, 1080, 1920}},
      {R"({"Margin": [10, 20, 30, 40]})", {10, 40, 1050, 1900}},
      {R"({"Size": [200, 100], "Position": [0, 60]})", {440, 970, 640, 1070}},
      {R"({"Anchor": "TopRight", "Size": 120, "Margin": 24})", {936, 1776, 1056, 1896}},
      {R"({"Anchor": "TopRight", "Size": 120, "Margin": 24, "Pivot": 0.5})", {936, 1776, 1056, 1896}},
      {R"({"Anchor": "BottomStretch", "Height": 200, "Margin": [8, 4]})", {8, 4, 1072, 204}},
      {R"({"AnchorMin": [0, 0], "AnchorMax": [0.5, 1]})", {0, 0, 540, 1920}},
  };
  for (const auto& [description, edges] : cases) {
    Show(fmt::format(R"("Box": {{"Components": {{"UiRect": {}}}}})", description));
    EXPECT_EQ(Edges("Box"), edges) << description;
  }
}

TEST_F(UiLayoutTest, AnchorsFollowTheScreenThroughPlainObjects) {
  Show(R"("Group": {"Children": {"Box": {"Components": {"UiRect": {"Anchor": "TopRight", "Size": 100}}}}})");
  // Both sizes keep two units per pixel, the larger of 1080/width and 1920/height. Here that is
  // 1920/960, so the canvas widens to 1440; at 540x1260 it is 1080/540, and the height grows to
  // 2520.
  platform.Settings.ScreenSize = {720, 960};
  RunFrames(1);
  EXPECT_THAT(Edges("Group/Box"), ElementsAre(1340, 1820, 1440, 1920));
  platform.Settings.ScreenSize = {540, 1260};
  RunFrames(1);
  EXPECT_THAT(Edges("Group/Box"), ElementsAre(980, 2420, 1080, 2520));
}

TEST_F(UiLayoutTest, MovingTheObjectAndChangingParentsKeepWhatTheyPromise) {
  Show(R"("Corner": {"Components": {"UiRect": {"Anchor": "TopLeft", "Size": 300}}},
          "Box": {"Components": {"UiRect": {"Size": 100}}})");
  SceneObject& box = At("Box");
  box.SetLocalPosition({40, 0, 0});
  EXPECT_EQ(Get<UiRect>("Box").AnchoredPosition(), Vec2(40, 0));

  // A plain SetParent keeps the place on screen, still centred on (580, 960). Keep::LocalPose
  // keeps the offset of 40 instead, now counted from Corner's centre at (150, 1770).
  box.SetParent(&At("Corner"));
  EXPECT_THAT(Edges("Corner/Box"), ElementsAre(530, 910, 630, 1010));
  box.SetParent(canvas);
  box.SetParent(&At("Corner"), Keep::LocalPose);
  EXPECT_THAT(Edges("Corner/Box"), ElementsAre(140, 1720, 240, 1820));
}

TEST_F(UiLayoutTest, ARowSharesItsRoomAndClosesGaps) {
  Show(R"("Row": {
    "Components": {"UiRect": {"Anchor": "BottomStretch", "Height": 200}, "HorizontalLayout": {"Padding": 10, "Spacing": 20}},
    "Children": {
      "Fixed": {"Components": {"UiRect": {"Size": 120}}},
      "Free": {"Components": {"UiRect": {"Size": 50, "IgnoreLayout": true}}},
      "One": {"Components": {"UiRect": {"Flex": 1}}},
      "Two": {"Components": {"UiRect": {"Flex": 2}}}}})");
  // Of 1080 units, 20 go to padding, 40 to two gaps and 120 to Fixed. The remaining 900 are split
  // 1:2 into 300 and 600. Free takes no share and no gap.
  EXPECT_THAT(Edges("Row/Fixed"), ElementsAre(10, 40, 130, 160));
  EXPECT_THAT(Edges("Row/One"), ElementsAre(150, 10, 450, 190));
  EXPECT_THAT(Edges("Row/Two"), ElementsAre(470, 10, 1070, 190));
  EXPECT_THAT(Edges("Row/Free"), ElementsAre(515, 75, 565, 125));

  At("Row/Fixed").Destroy();
  At("Row/One").SetActive(false);
  RunFrames(1);
  EXPECT_THAT(Edges("Row/Two"), ElementsAre(10, 10, 1070, 190));
}

TEST_F(UiLayoutTest, NestedFittingSettlesInOneFrame) {
  Show(R"("Column": {
    "Components": {"UiRect": {"Anchor": "Top", "Width": 400}, "VerticalLayout": {"FitHeight": true}},
    "Children": {
      "Text": {"Components": {"Label": {"Text": "One", "Size": 40, "LineSpacing": 1, "Wrap": true, "FitHeight": true}}},
      "Grid": {
        "Components": {"GridLayout": {"CellSize": 150, "Spacing": 10, "FitHeight": true}},
        "Children": {"A": {"Components": {"UiRect": {}}}, "B": {"Components": {"UiRect": {}}}, "C": {"Components": {"UiRect": {}}}}}}})");
  // Two cells and a gap need 310 of the 400 units, so C wraps to a second row. The height is 40 of
  // text plus 310 of grid.
  EXPECT_THAT(Edges("Column"), ElementsAre(340, 1570, 740, 1920));
  EXPECT_THAT(Edges("Column/Grid/A"), ElementsAre(385, 1730, 535, 1880));
  EXPECT_THAT(Edges("Column/Grid/C"), ElementsAre(465, 1570, 615, 1720));

  Get<Label>("Column/Text").SetText("Mammoths and mammoths");
  RunFrames(1);
  EXPECT_THAT(Edges("Column"), ElementsAre(340, 1530, 740, 1920));
}

TEST_F(UiLayoutTest, RebuildArrangesAnInactiveTreeAtOnce) {
  Show(R"("Column": {"Active": false,
    "Components": {"UiRect": {"Anchor": "TopStretch"}, "VerticalLayout": {"FitHeight": true, "Spacing": 5}},
    "Children": {"A": {"Components": {"UiRect": {"Size": 30}}}, "B": {"Components": {"UiRect": {"Size": 30}}}}})");
  Get<VerticalLayout>("Column").Rebuild();
  EXPECT_THAT(Edges("Column/B"), ElementsAre(525, 1855, 555, 1885));
}

}  // namespace
}  // namespace engine
