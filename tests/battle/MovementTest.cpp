/*
 * Checks the movement systems on bare entities, without the rest of the game. The fixture starts
 * the systems; a test posts entities with the components they act on, runs frames and compares
 * places and directions. The last two tests run no frames: one calls UnitHelper directly, the
 * other reads what a system has filled in once started.
 */
#include "battle/FieldTest.h"
#include "battle/movement/FollowingSystem.h"
#include "battle/movement/LinearMovementSystem.h"
#include "battle/movement/Movable.h"
#include "battle/movement/MovementToPointSystem.h"
#include "battle/movement/NavigationAgentMovementSystem.h"
#include "battle/movement/RotationSystem.h"
#include "battle/movement/SpeedModifierSystem.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHelper.h"
#include "battle/units/UnitsNavigationSystem.h"
#include "engine/physics/NavigationAgent.h"

namespace game {
namespace {

class MovementTest : public FieldTest {
 protected:
  MovementTest() {
    StartSystems<SpeedModifierSystem, NavigationAgentMovementSystem, LinearMovementSystem,
                 MovementToPointSystem, FollowingSystem, RotationSystem>();
  }
};

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 0.01f; }

TEST_F(MovementTest, TimeSpeedAndModifiersScaleMovesButNotSpins) {
  // In one second the plain mover covers 3 * 2 = 6 and the slowed one 3 * 2 * 0.5 = 3. The spinner
  // turns by 90 degrees, not by 180.
  Runtime().TimeSpeedMultiplier = 2;
  const int plain = At({}, Movable{3}, LinearMovement{AxisRight});
  const int slowed = At({}, Movable{3}, LinearMovement{AxisRight},
                        SpeedModifierTarget{{{SpeedModifierType::BaseMovement, 0.5f}}});
  const int spinner = At({}, Rotation{AxisUp, 90});
  RunSeconds(1);

  EXPECT_THAT(PositionOf(plain), IsNear(Vec3(6, 0, 0)));
  EXPECT_THAT(PositionOf(slowed), IsNear(Vec3(3, 0, 0)));
  EXPECT_THAT(TransformOf(spinner).Forward(), IsNear(AxisRight));
}

TEST_F(MovementTest, AMoverLandsOnItsPointAndReportsThatAFrameLater) {
  // At this speed the step of one frame is far longer than the way, so the mover must be held at
  // the point; the comparison below is exact.
  const int mover = At({}, Movable{1000}, MovementToPoint{{1, 2, 3}, 0.1f});
  RunFrames(1);
  EXPECT_EQ(PositionOf(mover), Vec3(1, 2, 3));
  EXPECT_FALSE(Has<PointReachedEvent>(mover));
  RunFrames(1);
  EXPECT_TRUE(Has<PointReachedEvent>(mover));
}

TEST_F(MovementTest, AFollowerDoesNotTakeUpWithTheHeirOfItsLeadersId) {
  const int leader = At({1, 0, 0});
  const int follower = At({}, Follow{Pack(leader), AxisUp});
  RunFrames(1);
  Dispose(leader);
  // The new entity must get the old id, or the test would prove nothing. The generation in the
  // packed leader differs, so the follower stays at (1, 1, 0).
  ASSERT_EQ(At({9, 9, 9}), leader);
  RunFrames(1);

  EXPECT_EQ(PositionOf(follower), Vec3(1, 1, 0));
  EXPECT_FALSE(Has<Follow>(follower));
}

TEST_F(MovementTest, AnAgentWalksToItsDestinationUntilItIsStopped) {
  const int walker = At({}, Movable{2});
  AddComponent(walker,
               NavigationAgentMovement{TransformOf(walker).AddComponent<NavigationAgent>(), Vec3(10, 0, 0)});
  RunSeconds(1);
  EXPECT_NEAR(GetComponent<Movable>(walker).ActualSpeed, 2, 0.01);
  UnitHelper::StopUnit(walker);
  RunSeconds(1);
  EXPECT_THAT(PositionOf(walker), IsNear(Vec3(2, 0, 0)));
}

TEST_F(MovementTest, APursuerStopsInsideItsReachAndStepsAsideAslant) {
  // The reach is 2. The first target is 5 away and approached straight; at 1.89 the unit stops.
  // With false the step goes 0.832 ahead and 0.555 aside, with true 0.832 aside and 0.555 back.
  const struct {
    Vec3 Way;
    UnitAvoiding Avoiding;
    Vec3 Direction;
  } cases[] = {{{3, 0, 4}, {}, {0.6, 0, 0.8}},
               {{1.89, 0, 0}, {0, 1}, {}},
               {{-4, 0, 0}, {0, 1, false}, {-0.832, 0, 0.555}},
               {{0, 0, 4}, {0, 1, true}, {0.832, 0, -0.555}}};
  for (const auto& [way, avoiding, direction] : cases) {
    // AxisUp is none of the expected directions, so a direction left as it was is noticed.
    const int unit = At({}, AttackTargetOwner{{}, way, glm::length(way)}, avoiding, LinearMovement{AxisUp});
    UnitHelper::MoveUnitToTarget(unit, 2);
    EXPECT_THAT(GetComponent<LinearMovement>(unit).Direction, IsNear(direction));
  }
}

TEST_F(FieldTest, LanesAlternateAroundTheCentre) {
  const auto& lines =
      GetComponent<UnitNavigationLines>(Post(UnitNavigationLines{.LinesCount = 5, .LineWidth = 2}));
  StartSystems<UnitsNavigationSystem>();
  std::vector<float> offsets;
  for (const UnitNavigationLine& line : lines.LinesOffsets) offsets.push_back(line.LineOffset);
  EXPECT_THAT(offsets, testing::ElementsAre(0, 2, -2, 4, -4));
}

}  // namespace
}  // namespace game
