/*
 * Drives routines with simulated frames and compares the frame numbers they leave in a shared list
 * with an exact schedule. A routine runs at once up to its first wait and goes on only as
 * RunFrames advances the clock. The owner named at its start limits how long it may live.
 */
#include "engine/base/Clock.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  // A frame lasts 0.125 seconds, so the half second in Inner takes exactly 4 frames.
  RoutineTest() { platform.Settings.FrameRate = 8; }

  Routine Inner() {
    co_await Seconds(0.5f);
    frames.push_back(FrameCount());
  }

  Routine EveryWait() {
    frames.push_back(FrameCount());
    co_await NextFrame();
    co_await EndOfFrame();
    frames.push_back(FrameCount());
    co_await EndOfFrame();
    frames.push_back(FrameCount());
    co_await Inner();
    co_await Until([] { return FrameCount() >= 9; });
    frames.push_back(FrameCount());
    Clock::Get().TimeScale = 0;
    co_await RealSeconds(0.25f);
    frames.push_back(FrameCount());
    co_await Inner();
  }

  Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("inner failure");
  }

  Routine AwaitFailing() { co_await Failing(); }

  std::vector<std::int64_t> frames;
  Scope owner;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
  const RoutineHandle routine = StartRoutine(owner, EveryWait());
  RunFrames(30);
  // Inner runs from frame 2 to 6, and the 0.25 real seconds from 9 to 11.
  EXPECT_THAT(frames, ElementsAre(0, 1, 2, 6, 9, 11));
  EXPECT_TRUE(routine) << "Game time stands still, so the last wait goes on";
}

TEST_F(RoutineTest, EndsWithItsOwnerOrWhenStopped) {
  Component& host = Build("{}").AddComponent<Component>();
  host.StartRoutine(Inner());
  StartRoutine(owner, Inner());
  const Scope other;
  RoutineHandle stopped = StartRoutine(other, Inner());
  RunFrames(1);

  // Switching the object on again does not revive the routine that switching it off ended.
  host.Object().SetActive(false);
  host.Object().SetActive(true);
  owner.End();
  StopRoutine(stopped);
  RunFrames(10);
  EXPECT_THAT(frames, ElementsAre());
}

TEST_F(RoutineTest, AnErrorInANestedRoutineReachesTheFrame) {
  StartRoutine(owner, AwaitFailing());
  EXPECT_THROW_WITH(RunFrames(1), "inner failure");
}

}  // namespace
}  // namespace engine
