/*
 * Feeds raw pointer, key and window events to the test platform and checks what the input layer
 * shows frame by frame. Events are queued between frames and take effect as frames run, so each
 * test first acts on the platform and then runs the engine.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  /// The phases of the touches of the next frames, in order.
  std::vector<TouchPhase> PhasesOver(int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      for (const Touch& touch : Input::Get().Touches()) phases.push_back(touch.Phase);
    }
    return phases;
  }
};

TEST_F(InputTest, TapsWithinOneFrameAreAllSeenToBeginAndToEnd) {
  // All four events arrive before a single frame has run, so they must be spread over later
  // frames; the frames left over show that nothing else follows.
  for (int i = 0; i < 2; ++i) {
    platform.Press({10, 10});
    platform.Release({10, 10});
  }
  EXPECT_THAT(PhasesOver(6), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndCountOnlyWhilePressed) {
  platform.Move({1, 1});
  platform.Press({10, 10});
  platform.Move({15, 10});
  platform.Move({20, 30});
  EXPECT_THAT(PhasesOver(2), ElementsAre(Began, Moved));
  // The move before the press is left out. From (10, 10) to (20, 30) the two others add up to (10,
  // 20).
  EXPECT_EQ(Input::Get().Touches().at(0).Delta, Vec2(10, 20));
  EXPECT_THAT(PhasesOver(1), ElementsAre(Stationary));
}

TEST_F(InputTest, AKeyIsPressedForOneFrameHoweverItRepeats) {
  // The second pass presses the key again without a release, as key repeat does.
  for (bool isFirst : {true, false}) {
    platform.PressKey(KeyCode::G);
    RunFrames(1);
    EXPECT_EQ(Input::Get().WasKeyPressed(KeyCode::G), isFirst);
    EXPECT_TRUE(Input::Get().IsKeyHeld(KeyCode::G));
  }
}

TEST_F(InputTest, MinimisingPausesAndCancelsTouchesButStillHearsQuit) {
  platform.Press({10, 10});
  platform.PressKey(KeyCode::G);
  RunFrames(1);
  platform.Minimize();
  platform.CloseWindow();
  RunFrames(3);
  EXPECT_TRUE(runningEngine.IsPaused());
  EXPECT_TRUE(runningEngine.IsQuitRequested());

  platform.Restore();
  // The held touch is canceled once, with nothing after it in the remaining frames.
  EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
  EXPECT_FALSE(Input::Get().IsKeyHeld(KeyCode::G));
}

}  // namespace
}  // namespace engine
