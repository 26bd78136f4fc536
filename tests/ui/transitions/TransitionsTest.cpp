/*
 * Checks that a transition covers the screen between showing and hiding, and that the title screen
 * turns startup steps into filled points and log lines.
 */
#include "engine/base/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchRouter.h"
#include "ui/UiFrameworkTest.h"
#include "ui/transitions/TitleScreen.h"
#include "ui/transitions/Transition.h"

namespace game {

namespace {

using TransitionsTest = UiFrameworkTest;

TEST_F(TransitionsTest, EachCoversTheScreenUntilItIsHidden) {
  BuildCanvas("");
  const auto isCovered = [] { return TouchRouter::Get().IsOverUi({100, 100}); };
  for (const char* name : {"Ui/Transitions/Fade", "Ui/Transitions/Loading"}) {
    SCOPED_TRACE(name);
    auto& transition = LoadAsset<Template>(name).Instantiate<Transition>();
    RunFrames(1);
    EXPECT_FALSE(isCovered());

    int calls = 0;
    // The callback waits for the cover: not yet called after 0.2 s, called once by 2.2 s.
    transition.ShowTransition([&] { ++calls; }, true, "Far away");
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 0);
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(isCovered());

    transition.HideTransition({}, true);
    RunSeconds(1);
    // Both transitions use the same canvas, so this one has to be gone before the next begins.
    EXPECT_FALSE(isCovered());
  }
}

TEST_F(TransitionsTest, TheTitleFillsAPointAStepAndLogsNamedSteps) {
  auto& root = BuildCanvas(R"("A": {"Components": {"Image": {}}}, "B": {"Components": {"Image": {}}})",
                           R"(, "TitleScreen": {"points": ["A", "B"], "fillColor": "#000000"})");
  auto& title = root.GetComponent<TitleScreen>();
  // An unnamed step fills a point but is not logged.
  title.IncrementStartupStep("");
  EXPECT_EQ(root.Child(0).GetComponent<Image>().Color, Color::Black);
  EXPECT_EQ(root.Child(1).GetComponent<Image>().Color, Color::White);
  title.IncrementStartupStep("Second");
  // Both points are filled by now, yet the step is still logged. Its number counts from 0 and
  // includes the unnamed step, hence 2.
  title.IncrementStartupStep("Third");
  EXPECT_EQ(log.Count("[Loading]"), 2);
  EXPECT_EQ(log.Count("[Loading] Step \"Third\" (2) finished. Time mark (sec): "), 1);
}

}  // namespace

}  // namespace game
