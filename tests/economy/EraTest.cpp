/*
 * Sends requests to move the player or the enemy between eras and checks what is reset, kept and
 * recorded. A request is posted and handled within the next few frames, after which the runtime
 * data and the save are read. The cases cover a step within a timeline, both ends of the enemy's
 * range, the journey to the next timeline and the very last era.
 */
#include "core/spatial/Team.h"
#include "economy/eras/EraRequests.h"
#include "economy/eras/ErasData.h"
#include "support/GameTest.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

using testing::ElementsAre;

class EraTest : public GameTest {
 protected:
  void Send(auto request) {
    Post(request);
    RunFrames(3);
  }
};

TEST_F(EraTest, EvolvingStartsOverButKeepsTheGems) {
  StartFrom(
      R"("PlayerEraIndex": 1, "EnemyEraIndex": 2, "UnlockedUnits": [10, 20, 30], "WinEnemyEras": [10, 20])");
  // Gives the player gold, gems and an upgrade level, so that both a missing reset and a wrongly
  // lost gem balance show.
  Runtime().IncrementResourceValue(ResourceType::Gold, 5000);
  Runtime().IncrementResourceValue(ResourceType::Gem, 7);
  const BigDouble gems = Runtime().GetResourceValue(ResourceType::Gem);
  Runtime().UpgradeLevels[UpgradeType::FoodGenerating] = 4;

  Send(GoToNextEraRequest{TeamId::Player});

  EXPECT_EQ(Runtime().PlayerEraId(), EraId::Era1_3);
  EXPECT_EQ(Runtime().EnemyEraId(), EraId::Era1_1);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gold), 0);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem), gems);
  // Food is not emptied but set to the starting amount of the new era.
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Food), PlayerEra().StartFood);
  EXPECT_EQ(Runtime().UpgradeLevels[UpgradeType::FoodGenerating], 0);
  EXPECT_THAT(Save().UnlockedUnits, ElementsAre(UnitType::Type1));
  EXPECT_THAT(Save().UnlockedEnemyEras, ElementsAre(EraId::Era1_1));
  EXPECT_TRUE(Save().WinEnemyEras.empty());
  EXPECT_TRUE(Runtime().CurrentUnits().at(1).IsLocked);
}

TEST_F(EraTest, TheEnemyStopsAtBothEndsAndEachWinCountsOnce) {
  StartFrom(R"("EnemyEraIndex": 4, "BattleCountBeforeWin": 3)");
  Send(GoToNextEraRequest{TeamId::Enemy});
  EXPECT_EQ(Save().BattleCountBeforeWin, 0);
  Send(GoToNextEraRequest{TeamId::Enemy});
  // The third request comes when the last era is already won. A value other than 0 shows that it
  // neither resets the counter nor records Era1_6 twice.
  Save().BattleCountBeforeWin = 2;
  Send(GoToNextEraRequest{TeamId::Enemy});

  EXPECT_EQ(Runtime().EnemyEraId(), EraId::Era1_6);
  EXPECT_THAT(Save().WinEnemyEras, ElementsAre(EraId::Era1_5, EraId::Era1_6));
  EXPECT_EQ(Save().BattleCountBeforeWin, 2);

  // Five steps lead from index 5 to 0; the other two must change nothing.
  for (int i = 0; i < 7; ++i) Send(GoToPreviousEraRequest{TeamId::Enemy});
  EXPECT_EQ(Save().EnemyEraIndex, 0);
}

TEST_F(EraTest, TwoRequestsAtATimelinesEndTravelOnce) {
  StartFrom(R"("TimelineIndex": 0, "PlayerEraIndex": 5)");
  AwaitInput();
  Send(GoToNextEraRequest{TeamId::Player});
  // Arrives three frames after the first, while the journey is under way, and must not start a
  // second one that would lead past Era2_1.
  Send(GoToNextEraRequest{TeamId::Player});
  EXPECT_FALSE(Shared<UiService>::Get().IsInputEnabled());
  player.WaitFor(Target::Text("Travel to Universe 2"));
  AwaitInput();

  ASSERT_EQ(Runtime().PlayerEraId(), EraId::Era2_1);
  EXPECT_EQ(NextEra()->EraId, EraId::Era2_2);
}

TEST_F(EraTest, NothingFollowsTheVeryLastEra) {
  StartFrom(R"("TimelineIndex": 2, "PlayerEraIndex": 5)");
  Send(GoToNextEraRequest{TeamId::Player});
  // Leaves time for a journey that must not happen.
  RunSeconds(4);
  EXPECT_EQ(Runtime().PlayerEraId(), EraId::Era3_6);
}

}  // namespace
}  // namespace game
