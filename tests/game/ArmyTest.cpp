/*
 * Checks unit balance by letting a mixed army fight single-type armies of equal cost in 18 eras.
 * Each battle deploys both sides, runs until one has nobody standing, then clears the field,
 * because all battles share one running game.
 */
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "economy/eras/ErasData.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// How many of each unit type.
using Army = std::array<int, 3>;

/// Pitched battles between two armies of one era, while no waves come.
class ArmyLongTest : public GameTest {
 protected:
  static void Deploy(const Army& army, TeamId team) {
    const float side = team == TeamId::Player ? -1 : 1;
    const Price reward = team == TeamId::Enemy ? Price{ResourceType::GoldCollected, 1} : Price::Empty;
    for (int i = 0; i < 3; ++i) {
      const auto& unit = Shared<EraUnitsData>::Get().Get(PlayerEra().EraId, PlayerEra().UnitsTypes[i], team);
      for (int n = 0; n < army[i]; ++n) {
        // Units stand in ranks of five, 0.8 apart, mirrored by side. The first ranks of types 0, 1
        // and 2 start 3.5, 5.2 and 2.9 from the middle, so type 1 stands at the back. For type 0,
        // n = 7 gives 4.3 and z = 0.
        const Vec3 place{side * (3.5f + i % 2 * 2 + n / 5 * 0.8f - i * 0.3f), 0,
                         (n % 5 - 2) * 0.8f + i * 0.2f};
        Post(CreateUnitRequest{&unit, place, {}, reward});
      }
    }
  }

  bool Beats(const Army& ours, const Army& theirs) {
    Deploy(ours, TeamId::Player);
    Deploy(theirs, TeamId::Enemy);
    // The posted requests get a frame to take effect. With no fighters there yet, the wait below
    // would end at once.
    RunFrames(1);
    RunUntil([this] { return !IsStanding(TeamId::Player) || !IsStanding(TeamId::Enemy); });
    // If both sides fall in the same frame, this counts as a loss.
    const bool isWon = IsStanding(TeamId::Player);
    Post(DestroyAllUnitsRequest{});
    RunSeconds(2);
    return isWon;
  }

  bool IsStanding(TeamId team) { return TeamHelper::IsTeamHasMembers(*fighters, team); }

  Filter<Unit, Team, Without<Dead>> fighters;
};

TEST_F(ArmyLongTest, AMixedArmyBeatsTheSameFoodSpentOnOneType) {
  Start();
  // Each of these armies costs 45 food.
  for (const Army& plain : {Army{15, 0, 0}, Army{0, 9, 0}, Army{0, 0, 5}}) {
    int wins = 0;
    std::string lost;
    for (int era = 0; era < 18; ++era) {
      Save().TimelineIndex = era / 6;
      Save().PlayerEraIndex = Save().EnemyEraIndex = era % 6;
      // With unit costs of 3, 5 and 9 food, this army costs 12 + 15 + 18 = 45 too.
      if (Beats({4, 3, 2}, plain)) {
        ++wins;
      } else {
        lost += fmt::format(" {}", PlayerEra().EraId);
      }
    }
    // Critical hits turn a battle now and then.
    EXPECT_GE(wins, 14) << testing::PrintToString(plain) << " loses in" << lost;
  }
}

}  // namespace
}  // namespace game
