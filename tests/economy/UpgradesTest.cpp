/*
 * Buys upgrades and checks their prices, their limits and their effect on base health and food.
 * The fixture replaces two upgrade sheets with small round numbers before it starts the game, so
 * the expected values can be worked out by hand. Tests of the effects set a level directly and
 * post ApplyUpgradeRequest, which carries the level over into the running game.
 */
#include "battle/health/Health.h"
#include "battle/session/Battlefield.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "economy/upgrades/UpgradesData.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "support/GameTest.h"

namespace game {
namespace {

class UpgradesTest : public GameTest {
 protected:
  static constexpr EraId Era = EraId::Era1_1;

  // Three levels each. Food yields 0.5, 1.5 and 2.5, and its two steps cost 10 and 20. Health is
  // 500, 1000 and 1500. The sheets must be written before Start, which loads them.
  UpgradesTest() {
    const std::string head = "EraId,Levels,FirstValue,ValueStep,FirstPrice,PriceGrowth\n";
    assets.Write("Resources/Sheets/Main/FoodGenerating.csv", head + "Era1_1,3,0.5,1,10,2\n");
    assets.Write("Resources/Sheets/Main/BaseHealth.csv", head + "Era1_1,3,500,500,1234,1.5\n");
    Start();
  }

  static BigDouble Stock(ResourceType type) { return Runtime().GetResourceValue(type); }
};

TEST_F(UpgradesTest, LevelsAreBoughtOneByOneUpToTheLast) {
  // The first step costs 10 and leaves 19, one short of the 20 for the second; the refused
  // purchase must take nothing.
  Runtime().ChangeResourceValue(ResourceType::Gold, 29);
  EXPECT_TRUE(UpgradesHelper::TryBuyUpgrade(Era, UpgradeType::FoodGenerating));
  EXPECT_FALSE(UpgradesHelper::TryBuyUpgrade(Era, UpgradeType::FoodGenerating));
  EXPECT_EQ(Stock(ResourceType::Gold), 19);

  Runtime().ChangeResourceValue(ResourceType::Gold, 1000);
  EXPECT_TRUE(UpgradesHelper::TryBuyUpgrade(Era, UpgradeType::FoodGenerating));
  // Level 2 is the last of three, so money no longer helps and the 980 stay.
  EXPECT_FALSE(UpgradesHelper::CanBuyUpgrade(Era, UpgradeType::FoodGenerating));
  EXPECT_FALSE(UpgradesHelper::TryBuyUpgrade(Era, UpgradeType::FoodGenerating));
  EXPECT_EQ(Stock(ResourceType::Gold), 980);

  const auto& table = Shared<UpgradesData>::Get().Get(Era, UpgradeType::FoodGenerating);
  EXPECT_EQ(table.GetValueAsString(2, UpgradeFormatType::Default), "2.50/s");
  // The sheet says 1234, but the price asked is rounded to 1230.
  EXPECT_EQ(UpgradesHelper::TryGetNextLevelPrice(Era, UpgradeType::BaseHealth)->Amount, 1230);
}

TEST_F(UpgradesTest, BaseHealthFollowsTheLevelAndTheCards) {
  // Lets the base come into being before the upgrade is applied to it.
  RunFrames(3);
  Runtime().UpgradeLevels[UpgradeType::BaseHealth] = 1;
  Runtime().CardEffects.Set(PassiveCardEffectType::BaseHealth, 20);
  Post(ApplyUpgradeRequest{UpgradeType::BaseHealth});
  RunFrames(1);

  const int base = Filter<Building, Without<EnemyBuilding>>()->First();
  // Level 1 gives 500 + 500 = 1000, and the card effect adds 20 percent.
  EXPECT_NEAR(GetComponent<Health>(base).CurrentHealth.ToDouble(), 1200, 0.01);
}

TEST_F(UpgradesTest, FoodGrowsAtTheBoughtRateAndOnlyInBattle) {
  Runtime().UpgradeLevels[UpgradeType::FoodGenerating] = 2;
  Post(ApplyUpgradeRequest{UpgradeType::FoodGenerating});
  RunFrames(3);
  const BigDouble start = Stock(ResourceType::Food);
  RunSeconds(3);
  EXPECT_EQ(Stock(ResourceType::Food), start);

  Runtime().NextGameplayState = GameplayState::Battle;
  RunSeconds(2.2f);
  // Food comes once per full second: after 2.2 s that is twice 2.5. At double speed 2.1 s count as
  // 4.2 s, which makes 6.4 s in all and six portions, so 15.
  EXPECT_EQ(Stock(ResourceType::Food), start + 5);
  Runtime().TimeSpeedMultiplier = 2;
  RunSeconds(2.1f);
  EXPECT_EQ(Stock(ResourceType::Food), start + 15);
}

}  // namespace
}  // namespace game
