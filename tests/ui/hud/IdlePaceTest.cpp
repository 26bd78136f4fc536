/*
 * Checks that the frame rate drops at an untouched base, returns with a touch and stays up in
 * battle.
 */
#include "engine/platform/Platform.h"
#include "support/GameTest.h"

namespace game {
namespace {

using IdlePaceTest = GameTest;

TEST_F(IdlePaceTest, TheBaseSlowsDownOnlyWhileNobodyTouchesItAndABattleKeepsTheFullPace) {
  Start();
  AwaitInput();
  RunSeconds(3);
  EXPECT_EQ(platform.PacedFrameRate(), platform.IdleFrameRate);

  const Vec2 nowhere(5, 300);
  platform.Press(nowhere);
  RunFrames(1);
  EXPECT_EQ(platform.PacedFrameRate(), platform.TargetFrameRate);
  platform.Release(nowhere);
  // One second after the release is too soon to slow down, three seconds in all are enough.
  RunSeconds(1);
  EXPECT_EQ(platform.PacedFrameRate(), platform.TargetFrameRate);
  RunSeconds(2);
  EXPECT_EQ(platform.PacedFrameRate(), platform.IdleFrameRate);

  player.Tap(Target::Object("StartBattleButton"));
  RunUntil([] { return Runtime().GameplayState == GameplayState::Battle; });
  // Longer than the pause that slowed the base.
  RunSeconds(5);
  EXPECT_EQ(platform.PacedFrameRate(), platform.TargetFrameRate);
}

}  // namespace
}  // namespace game
