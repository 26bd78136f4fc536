/*
 * Plays the base screens by touch, from upgrades and unit unlocks to evolution and travel, and
 * checks the save, the stock and the panels afterwards. StartAt loads a chosen era and sets the
 * gold, Press touches a button by name and lets the screen settle, and CanPress and Sees read what
 * the player could touch or read. Prices come from the game's own helpers, so a test grants
 * exactly what a purchase costs and expects zero to remain.
 */
#include "battle/health/Health.h"
#include "battle/session/Battlefield.h"
#include "core/spatial/Team.h"
#include "economy/eras/EraRequests.h"
#include "economy/eras/ErasData.h"
#include "economy/upgrades/UpgradesHelper.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

namespace {

using enum ResourceType;

/// A player past the tutorial, between battles, who acts by touches.
class EvolutionTest : public GameTest {
 protected:
  void StartAt(int timeline, int era, BigDouble gold) {
    StartFrom(fmt::format(R"("TimelineIndex": {}, "PlayerEraIndex": {}, "OpenedControlItems": [120, 151])",
                          timeline, era));
    // The gold is set after the start has settled, so it replaces whatever the loaded save held.
    RunSeconds(2);
    Runtime().ChangeResourceValue(Gold, gold);
  }

  // True only if the object is seen and also has a point that takes a touch. A button that is
  // drawn but cannot be pressed gives false.
  bool CanPress(const std::string& name) const {
    const auto sighting = player.See(Target::Object(name));
    return sighting && sighting->TouchPoint;
  }
  bool Sees(const std::string& text) const { return player.See(Target::Text(text)).has_value(); }

  /// Presses the button, and lets what follows settle.
  void Press(const std::string& name, float holdSeconds = 0, float settleSeconds = 0.7f) {
    player.Hold(Target::Object(name), holdSeconds);
    RunSeconds(settleSeconds);
  }

  static HudElement& Element(HudElementType type) {
    return *Shared<HudService>::Get().GetHudElement<HudElement>(type);
  }
  static float BarFill() {
    return Element(HudElementType::EvolutionProgress).Object().FindInChildren<UIProgressBar>()->ActualFill();
  }
  static BigDouble Stock(ResourceType type) { return Runtime().GetResourceValue(type); }
};

TEST_F(EvolutionTest, HoldingBuysUpgradesUntilTheGoldRunsOut) {
  StartAt(0, 0, 0);
  Press("UpgradesTab");
  EXPECT_FALSE(CanPress("FoodGenerating/Improve"));

  const auto nextPrice = [] {
    return *UpgradesHelper::TryGetNextLevelPrice(EraId::Era1_1, UpgradeType::FoodGenerating);
  };
  int& level = Runtime().UpgradeLevels[UpgradeType::FoodGenerating];
  // The price depends on the current level, so the level itself is the loop counter: the gold adds
  // up the prices at levels 0 to 3, enough for exactly four upgrades. Afterwards the level goes
  // back to 0.
  for (level = 0; level < 4; ++level) Runtime().IncrementResourceValue(Gold, nextPrice().Amount);
  level = 0;
  Press("FoodGenerating/Improve");
  EXPECT_EQ(level, 1);
  // The tap above bought one level. A hold of two seconds buys the other three and stops at level
  // 4, where the gold is zero.
  Press("FoodGenerating/Improve", 2);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(Stock(Gold), BigDouble::Zero);
  EXPECT_FALSE(CanPress("FoodGenerating/Improve"));
}

TEST_F(EvolutionTest, BothUpgradesAreFeltInTheNextBattle) {
  StartAt(0, 0, 1e6);
  Press("UpgradesTab");
  for (UpgradeType type : {UpgradeType::FoodGenerating, UpgradeType::BaseHealth}) {
    Press(fmt::format("{}/Improve", type), 2);
    EXPECT_GT(Runtime().UpgradeLevels[type], 10);
  }
  Press("BattleTab");
  Press("StartBattleButton", 0, 2);
  const BigDouble foodBefore = Stock(Food);
  RunSeconds(10);
  // Ten seconds of battle must add ten times the upgraded rate, give or take 1 for the moment at
  // which the measuring starts.
  EXPECT_NEAR((Stock(Food) - foodBefore).ToDouble(),
              10 * UpgradesHelper::GetCurrentFoodGenerating(EraId::Era1_1).ToDouble(), 1);
  std::vector<BigDouble> healths;
  const Filter<Building, Health> buildings;
  for (int building : *buildings) healths.push_back(GetComponent<Health>(building).MaxHealth);
  EXPECT_THAT(healths, testing::Contains(UpgradesHelper::GetCurrentBaseHealth(EraId::Era1_1)));
}

TEST_F(EvolutionTest, TheArrowsChooseAmongTheEnemiesReached) {
  StartAt(0, 0, 0);
  // Lets the enemy reach era 1 without a battle. The arrows then move between 0 and 1, and the one
  // that leads onward cannot be pressed at 1.
  Post(GoToNextEraRequest{TeamId::Enemy});
  Press("PreviousEra");
  EXPECT_EQ(Save().EnemyEraIndex, 0);
  Press("NextEra");
  EXPECT_EQ(Save().EnemyEraIndex, 1);
  EXPECT_FALSE(CanPress("NextEra"));
}

TEST_F(EvolutionTest, UnlockedUnitsJoinTheArmy) {
  StartAt(0, 0, 0);
  for (UnitType type : {UnitType::Type2, UnitType::Type3}) {
    // Grants the sum of both prices, so the two presses below have to leave nothing over.
    Runtime().IncrementResourceValue(Gold, PlayerEra().GetUnlockPrice(type).Amount);
  }
  Press("UpgradesTab");
  Press("UnlockUnit");
  Press("UnlockUnit");
  EXPECT_EQ(Stock(Gold), BigDouble::Zero);
  ASSERT_EQ(Runtime().CurrentUnits().size(), 3u);
  for (const CurrentUnitData& unit : Runtime().CurrentUnits()) EXPECT_FALSE(unit.IsLocked);
}

TEST_F(EvolutionTest, EvolvingRevealsAnEraAndKeepsOnlyTheGems) {
  StartAt(0, 0, 0);
  const BigDouble price = NextEra()->EvolvePrice.Amount;
  Runtime().ChangeResourceValue(Gem, 7);
  // Half the price must fill half the bar, and it must not be enough to press EvolveNow.
  Runtime().ChangeResourceValue(Gold, price / 2);
  Runtime().UpgradeLevels[UpgradeType::BaseHealth] = 3;
  RunSeconds(1);
  EXPECT_NEAR(BarFill(), 0.5f, 0.01f);
  Press("EvolutionBar");
  EXPECT_FALSE(CanPress("EvolveNow"));

  Runtime().ChangeResourceValue(Gold, price);
  Press("EvolveNow");
  // Input is switched off while the new era is revealed, so the test has to wait before it can
  // press CloseMap.
  EXPECT_FALSE(Shared<UiService>::Get().IsInputEnabled());
  RunSeconds(3);
  EXPECT_TRUE(Sees("Legions"));
  EXPECT_FALSE(CanPress("EvolveNow"));
  Press("CloseMap");
  EXPECT_EQ(BarFill(), 0);

  // The checks after the restart read what was saved: era 1, no gold, the 7 gems, and the base
  // health upgrade back from 3 to 0.
  Restart();
  EXPECT_EQ(Save().PlayerEraIndex, 1);
  EXPECT_EQ(Stock(Gold), BigDouble::Zero);
  EXPECT_EQ(Stock(Gem), BigDouble(7));
  EXPECT_EQ(Runtime().UpgradeLevels[UpgradeType::BaseHealth], 0);
}

TEST_F(EvolutionTest, TheBarStaysOverTheMapAndClosesIt) {
  StartAt(0, 0, 0);
  // The same button toggles the map: the first press opens it, the second closes it and the third
  // opens it again.
  for (const bool isOpen : {true, false, true}) {
    Press("EvolutionBar");
    EXPECT_EQ(Shared<HudService>::Get().IsHudElementVisible(HudElementType::LevelMap), isOpen);
  }
}

TEST_F(EvolutionTest, AMapThatFadesAwayTakesNoTouch) {
  StartAt(0, 0, 1e9);
  Press("MapTab", 0, 2);
  // The point is taken while the map is still up, because the button may not be found once the map
  // starts to close. The gold would pay for the evolution, so a tap that got through would change
  // the era.
  const Vec2 evolve = player.WaitFor(Target::Object("EvolveNow")).TouchPoint.value();
  player.Tap(Target::Object("CloseMap"));
  player.Tap(evolve);
  RunSeconds(5);
  EXPECT_EQ(Save().PlayerEraIndex, 0);
}

TEST_F(EvolutionTest, ARestartInTheRevealLosesNothing) {
  StartAt(0, 0, 1e9);
  Press("MapTab");
  Press("EvolveNow");
  // The restart cuts the reveal short before the evolution counts. The era is still 0, and the
  // gold still suffices to press EvolveNow again.
  Restart();
  RunSeconds(2);
  EXPECT_EQ(Save().PlayerEraIndex, 0);
  Press("MapTab");
  EXPECT_TRUE(CanPress("EvolveNow"));
}

TEST_F(EvolutionTest, TravelNeedsTheLastEnemyBeatenFromTheLastEra) {
  StartAt(0, 4, 1e9);
  // These wins are entered in era 4, before the last evolution. They must not count afterwards,
  // which is why Travel stays closed until the same wins are entered again in the last era.
  Save().WinEnemyEras = CurrentTimelineEras();
  Press("MapTab");
  Press("EvolveNow", 0, 4);
  Runtime().IncrementResourceValue(Gold, 1);
  EXPECT_FALSE(CanPress("Travel"));
  EXPECT_TRUE(Sees("Win Age of Steel first!"));

  Press("CloseMap");
  // The wins are written while the map is closed, so the map reads them when it opens again.
  Save().WinEnemyEras = CurrentTimelineEras();
  Press("MapTab");
  Press("Travel", 0, 3);
  EXPECT_TRUE(Sees("Travel to Universe 2"));
  RunSeconds(4);
  EXPECT_EQ(Runtime().PlayerEraId(), EraId::Era2_1);
  Press("MapTab");
  EXPECT_TRUE(Sees("Northmen"));
}

TEST_F(EvolutionTest, NothingIsOnOfferAtTheVeryEnd) {
  StartAt(2, 5, 1e30);
  Save().WinEnemyEras = CurrentTimelineEras();
  Press("UpgradesTab");
  Press("Evolve");
  // Changes a resource while the map is open, so the check covers the map after such a change too.
  Runtime().IncrementResourceValue(Gem, 1);
  EXPECT_TRUE(Sees("Starborn"));
  EXPECT_FALSE(CanPress("EvolveNow") || CanPress("Travel"));
}

TEST_F(EvolutionTest, HastyTabsLeaveExactlyOnePanelOpen) {
  StartAt(0, 0, 0);
  const std::pair<const char*, HudElementType> tabs[] = {{"BattleTab", HudElementType::StartBattle},
                                                         {"UpgradesTab", HudElementType::Upgrades},
                                                         {"MapTab", HudElementType::LevelMap}};
  // Each digit is an index into tabs, so "1201" taps upgrades, map, battle, upgrades. The last
  // digit names the one panel that must be open.
  for (std::string_view order : {"1010", "121212", "20210", "1201"}) {
    for (char tab : order)
      player.Tap(player.WaitFor(Target::Object(tabs[tab - '0'].first)).ScreenRect.Center());
    // A locked tab must not change the open panel. The press also waits 0.7 seconds, which gives
    // the panels time to settle before they are checked.
    Press("BankTab");  // Locked.
    for (const auto& [name, panel] : tabs) {
      EXPECT_EQ(Element(panel).Object().IsActive(), panel == tabs[order.back() - '0'].second)
          << order << name;
    }
  }
}

}  // namespace

}  // namespace game
