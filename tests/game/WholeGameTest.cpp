/*
 * Plays the whole game through the playtest driver, by script or by Autoplay, and judges the
 * outcome. One test checks how script errors are worded, one measures the pace of a new player's
 * progress from the battle records, and one batters saved games with random input. Each of them
 * also fails in TearDown if the game logged an error.
 */
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "playtest/driver/Autoplay.h"
#include "playtest/driver/Script.h"
#include "support/GameTest.h"

namespace game {
namespace {

using playtest::BattleRecord;

class WholeGameTest : public GameTest {
 protected:
  // Set in the constructor so that it holds before any test starts the game.
  WholeGameTest() { platform.Settings.FrameRate = 20; }
  void TearDown() override { EXPECT_THAT(log.Errors, testing::IsEmpty()); }

  void Play(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream output;
    playtest::RunScript(player, script, output);
  }
};

TEST_F(WholeGameTest, AFailedStepNamesItsLine) {
  Start();
  for (const char* line : {"tap #NoSuchButton", "wait soon", "wait 1 2", "dance"}) {
    EXPECT_THAT(
        [&] { Play(fmt::format("# A comment\n{}", line)); },
        testing::ThrowsMessage<playtest::StepFailure>(testing::StartsWith(fmt::format("line 2: {}:", line))));
  }
}

using WholeGameLongTest = WholeGameTest;

TEST_F(WholeGameLongTest, ANewcomerCrossesTheFirstUniverseAtTheIntendedPaceAndWinsInTheDungeon) {
  std::ostringstream report;
  playtest::Autoplay autoplay(player, report);
  // A reference, so it shows the battles that Run adds later.
  const std::vector<BattleRecord>& battles = autoplay.Battles;
  Launch();
  // Run asks this only at the base, so the dungeon battle is finished and recorded by the time it
  // stops.
  autoplay.Run(4 * 3600, [&] { return std::ranges::any_of(battles, &BattleRecord::IsInDungeon); });
  SCOPED_TRACE(report.str());

  const auto dungeonFight = std::ranges::find_if(battles, &BattleRecord::IsInDungeon);
  ASSERT_NE(dungeonFight, battles.end());
  EXPECT_TRUE(dungeonFight->IsWon);
  EXPECT_GT(battles[1].Purchases, 0);
  EXPECT_TRUE(battles[0].IsWon) << "the guide's battle";
  const auto isWonOverSecondEnemy = [](const BattleRecord& battle) {
    return battle.IsWon && battle.EnemyEra == EraId::Era1_2;
  };
  // The index counts from 0, so the win must come by the fourth battle.
  EXPECT_LE(std::ranges::find_if(battles, isWonOverSecondEnemy) - battles.begin(), 3);

  double eraStart = 0;
  int lossesInARow = 0;
  // Stopping before the dungeon fight means that battle[1] always exists; on the last turn it is
  // the dungeon fight itself.
  for (auto battle = battles.begin(); battle != dungeonFight; ++battle) {
    EXPECT_LE(battle->Length, 180);
    EXPECT_GT(battle->Gold, 0);
    lossesInARow = battle->IsWon ? 0 : lossesInARow + 1;
    EXPECT_LE(lossesInARow, 4) << "against " << ToString(battle->EnemyEra);
    if (battle[1].PlayerEra == battle->PlayerEra) continue;
    // The exchange stores the new era's start and returns the old one. If eras change at battles
    // starting at 600 s and 1500 s, this gives 10 and then 15 minutes.
    const double minutes = (battle[1].Start - std::exchange(eraStart, battle[1].Start)) / 60;
    const bool isFirst = battle->PlayerEra == EraId::Era1_1;
    EXPECT_GE(minutes, isFirst ? 6 : 8) << ToString(battle->PlayerEra);
    EXPECT_LE(minutes, isFirst ? 15 : 35) << ToString(battle->PlayerEra);
  }
}

class MonkeyLongTest : public WholeGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(MonkeyLongTest, RandomTouchesPausesRestartsAndClockJumpsDoNoHarm) {
  // The save must be in place before Launch, so that the game starts from it.
  data.Write("Progress.json", ReadFile(FolderBesideProgram("test-assets") / "saves" / GetParam()));
  Launch();
  Play(R"(monkey 150
          pause
          clock 30
          monkey 150
          restart
          monkey 100
          clock -70
          pause
          monkey 150
          kill
          clock 9000
          monkey 100
          autoplay 60)");
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyLongTest, testing::Values("Early.json", "Middle.json", "Final.json"));

}  // namespace
}  // namespace game
