/*
 * Drives the battle's interface through the whole headless game and checks it from both sides: the
 * state in `RuntimeData` and the save, and the controls on the screen. Tests start the game, tap
 * controls by name and then look for visible elements, unit counts or buttons that can be pressed.
 */
#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "support/GameTest.h"
#include "ui/battle/BattlePanelHudElement.h"
#include "ui/hud/HudService.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {
namespace {

class BattleHudTest : public GameTest {
 protected:
  static bool IsVisible(HudElementType type) { return Shared<HudService>::Get().IsHudElementVisible(type); }

  // Gives the first control of that name, or nothing, so a test can tell a control that is absent
  // from one that is shown but disabled.
  static std::optional<UiSighting> Find(const std::string& name) {
    for (const UiSighting& sighting : InspectUi()) {
      if (sighting.Name == name) return sighting;
    }
    return std::nullopt;
  }

  void Tap(const std::string& name) {
    player.Tap(playtest::Target::Object(name));
    // Lets the interface react before the test looks at it.
    RunFrames(2);
  }

  int PlayerUnitCount() const {
    int count = 0;
    for (int unit : *units) count += GetComponent<Team>(unit).Id == TeamId::Player;
    return count;
  }

  Filter<Unit, Team> units;
};

TEST_F(BattleHudTest, StartingABattleSwapsTheTabsForThePanel) {
  Start();
  EXPECT_FALSE(IsVisible(HudElementType::BattlePanel));
  Tap("StartBattleButton");
  EXPECT_EQ(Runtime().GameplayState, GameplayState::Battle);
  EXPECT_TRUE(IsVisible(HudElementType::BattlePanel));
  EXPECT_TRUE(IsVisible(HudElementType::GoldCollectedResource));
  EXPECT_FALSE(IsVisible(HudElementType::ControlPanel));
  EXPECT_FALSE(IsVisible(HudElementType::StartBattle));
}

TEST_F(BattleHudTest, AUnitButtonFillsUntilItIsAffordableAndThenBuysOnce) {
  Start();
  Tap("StartBattleButton");
  RunSeconds(0.5f);
  const auto& panel =
      *Shared<HudService>::Get().GetHudElement<BattlePanelHudElement>(HudElementType::BattlePanel);
  ASSERT_TRUE(panel.TryGetUnitButton(UnitType::Type1));
  const Button& button = *panel.TryGetUnitButton(UnitType::Type1);
  const auto& bar = *button.Object().FindInChildren<CellableUiProgressBar>();
  const BigDouble price = Runtime().CurrentUnits()[0].BuyPrice.Amount;

  // One short of the price. For a price of 10 the bar must be above 0.9, since the battle has
  // brought in a little food already, and below 1.
  Runtime().ChangeResourceValue(ResourceType::Food, price - 1);
  RunFrames(2);
  EXPECT_FALSE(button.IsInteractable);
  EXPECT_GT(bar.ProgressBarFill, 1 - 1 / price.ToDouble());
  EXPECT_LT(bar.ProgressBarFill, 1);

  // The test adds no more food: the missing part has to come from the battle itself before the
  // purchase goes through.
  Tap("BuyType1");
  // Less than the price is left, so the unit was paid for and a second could not follow at once.
  EXPECT_LT(Runtime().GetResourceValue(ResourceType::Food), price);
  EXPECT_EQ(PlayerUnitCount(), 1);
  EXPECT_FALSE(Find("BuyType2")) << "a locked unit has no button";
}

TEST_F(BattleHudTest, ArrowsChooseAmongTheEnemyErasReached) {
  Start();
  RunSeconds(1);
  // A new player has reached one era only, so there are no arrows at all.
  EXPECT_FALSE(Find("PreviousEra"));

  // Two eras are unlocked and the second is chosen, so only the way back is open. Going back to
  // index 0 turns this round.
  StartFrom(R"("EnemyEraIndex": 1, "UnlockedEnemyEras": [10, 20])");
  RunSeconds(1);
  EXPECT_FALSE(Find("NextEra").value().Button->IsInteractable);
  Tap("PreviousEra");
  RunUntil([] { return Save().EnemyEraIndex == 0; }, 5);
  // The save changes first; the buttons get a frame to follow.
  RunFrames(1);
  EXPECT_FALSE(Find("PreviousEra").value().Button->IsInteractable);
  EXPECT_TRUE(Find("NextEra").value().Button->IsInteractable);
}

}  // namespace
}  // namespace game
