/*
 * Takes the main mode from the base into a battle and back again. A test enters with BeginBattle,
 * decides the battle with Fell or leaves that to the waves, and returns through AwaitBase; on the
 * way it checks the winner, the gold, the enemy's era and the camera. Fell only posts requests, so
 * frames must run before its effect can be seen.
 */
#include "battle/camera/CameraData.h"
#include "battle/damage/Damage.h"
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "economy/coins/BattleReward.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"

namespace game {
namespace {

class LevelFlowTest : public GameTest {
 protected:
  void BeginBattle() {
    AwaitInput();
    Runtime().NextGameplayState = GameplayState::Battle;
    RunFrames(1);
  }

  void Fell(TeamId team) {
    for (int building : *buildings) {
      if (TeamHelper::IsInTeam(building, team)) Post(InstantKillRequest{Pack(building)});
    }
  }

  void AwaitBase() {
    RunUntil([] { return Runtime().GameplayState == GameplayState::Base; }, 300);
    AwaitInput();
  }

  static float DistanceToPose(CameraSnapshotType type) {
    return glm::distance(Runtime().MainCamera->Object().Position(), Shared<CameraData>::Get()[type].Position);
  }

  Filter<Building> buildings;
  Filter<Unit> units;
};

TEST_F(LevelFlowTest, AWinWaitsForItsCoinsPaysThemAndBringsTheNextEnemy) {
  Start();
  BeginBattle();
  // These coins are what the win waits for: five frames later the winner is known, but the 12 are
  // still unpaid.
  Post(CreateBattleRewardRequest{{5, 2, 0}, {ResourceType::GoldCollected, 12}});
  Fell(TeamId::Enemy);
  RunFrames(5);
  EXPECT_EQ(Runtime().CurrentWonTeamId, TeamId::Player);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::GoldCollected), 0);
  EXPECT_EQ(Filter<DestroyedBuilding>()->Count(), 1);

  AwaitBase();
  EXPECT_EQ(buildings->Count(), 2);
  EXPECT_TRUE(Filter<DestroyedBuilding>()->IsEmpty());
  EXPECT_EQ(Filter<Decoration>()->Count(), 1);

  RunFrames(1);
  Kill();
  Start();
  // GoldCollected has become Gold by now, and the restart shows that it was saved.
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gold), 12);
  EXPECT_EQ(Runtime().EnemyEraId(), EraId::Era1_2);
  EXPECT_EQ(Save().ProfitableBattleCount, 1);
}

TEST_F(LevelFlowTest, WhenBothBasesFallTheEnemyWins) {
  Start();
  BeginBattle();
  // Both requests are posted before a frame runs. The result counts as a loss: the enemy's era
  // stays and BattleCountBeforeWin goes up.
  Fell(TeamId::Player);
  Fell(TeamId::Enemy);
  RunFrames(5);
  AwaitBase();
  EXPECT_EQ(Runtime().EnemyEraId(), EraId::Era1_1);
  EXPECT_EQ(Save().BattleCountBeforeWin, 1);
  EXPECT_EQ(Save().ProfitableBattleCount, 0);
}

TEST_F(LevelFlowTest, APlayerWhoBuysNothingLosesToWavesThatStartOverEachBattle) {
  Start();
  std::vector<double> lengths;
  for (int battle = 0; battle < 2; ++battle) {
    BeginBattle();
    const double start = player.Elapsed();
    RunUntil([] { return Runtime().GameplayState == GameplayState::BattleEnd; }, 180);
    lengths.push_back(player.Elapsed() - start);
    EXPECT_EQ(Runtime().CurrentWonTeamId, TeamId::Enemy);
    AwaitBase();
    EXPECT_TRUE(units->IsEmpty());
  }
  // Waves that carried on from the first battle would change the length of the second.
  EXPECT_NEAR(lengths[0], lengths[1], 3);
}

TEST_F(LevelFlowTest, TheCameraGlidesInShakesInPlaceAndJumpsBack) {
  Start();
  BeginBattle();
  EXPECT_GT(DistanceToPose(CameraSnapshotType::Gameplay), 1);
  RunUntil([] { return DistanceToPose(CameraSnapshotType::Gameplay) < 0.01f; }, 8);

  Post(CameraShakeRequest{});
  RunFrames(2);
  // The second shake begins while the first may have the camera off its place. If it took that
  // place for its rest, the camera would stay displaced.
  Post(CameraShakeRequest{});
  RunSeconds(1);
  EXPECT_LT(DistanceToPose(CameraSnapshotType::Gameplay), 0.011f);

  Fell(TeamId::Player);
  RunFrames(5);
  AwaitBase();
  EXPECT_LT(DistanceToPose(CameraSnapshotType::Default), 0.001f);
}

}  // namespace
}  // namespace game
