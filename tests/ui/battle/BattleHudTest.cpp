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

  static std::optional<UiSighting> Find(const std::string& name) {
    for (const UiSighting& sighting : InspectUi()) {
      if (sighting.Name == name) return sighting;
    }
    return std::nullopt;
  }

  void Tap(const std::string& name) {
    RunUntil([&] { return Find(name) && Find(name)->TouchPoint; });
    RunSeconds(0.5f);
    const Vec2 pixel = Find(name).value().TouchPoint.value();
    platform.Press(pixel);
    platform.Release(pixel);
    RunFrames(3);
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

}  // namespace
}  // namespace game
