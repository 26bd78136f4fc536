/*
 * Checks that saved moments which lie impossibly far ahead cannot block daily renewals. The first
 * test calls the two correcting functions directly on a table of moments. ClockTest then does the
 * same through the whole game, first with a save written under a clock two years ahead, then with
 * a clock that jumps ahead and back during play. Each correction also writes a log line, which the
 * tests count.
 */
#include "economy/DailyReset.h"

#include "economy/QuestsTest.h"
#include "economy/keys/KeysData.h"
#include "flow/remote/RemoteConfigsService.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using DailyResetTest = EngineTest;

TEST_F(DailyResetTest, AMomentFurtherOffThanItsPeriodComesBackToTheNextOneDue) {
  const DateTime local = LocalNow(), utc = UtcNow();
  const TimeSpan second = TimeSpan::FromSeconds(1), day = TimeSpan::FromDays(1),
                 years = TimeSpan::FromDays(730);
  struct Case {
    // A pointer to the function under test, so that both functions share one loop.
    void (*BringBack)(std::string_view, std::optional<DateTime>&);
    std::optional<DateTime> Stored, Expected;
  };
  // A reset may lie up to and including one day ahead; one second more and it becomes the next
  // reset. A start may not lie ahead at all and becomes the present. Past and absent moments stay
  // as they are.
  const Case cases[] = {
      {BringBackFarReset, local + years, GetNextResetTime()},
      {BringBackFarReset, local + day + second, GetNextResetTime()},
      {BringBackFarReset, local + day, local + day},
      {BringBackFarReset, local + day - second, local + day - second},
      {BringBackFarReset, local - years, local - years},
      {BringBackFarReset, std::nullopt, std::nullopt},
      {BringBackFutureStart, utc + years, utc},
      {BringBackFutureStart, utc + second, utc},
      {BringBackFutureStart, utc, utc},
      {BringBackFutureStart, utc - years, utc - years},
      {BringBackFutureStart, std::nullopt, std::nullopt},
  };
  int changed = 0;
  for (const auto& [bringBack, stored, expected] : cases) {
    SCOPED_TRACE(stored ? stored->ToString() : "none");
    // A copy, because the function changes the moment in place and the stored one is needed for
    // comparison.
    std::optional<DateTime> moment = stored;
    bringBack("Field", moment);
    EXPECT_EQ(moment, expected);
    changed += moment != stored;
  }
  // Only real changes may be logged. The table holds four: two resets and two starts.
  EXPECT_EQ(log.Count("Impossible saved value in Field: changed "), changed);
}

// The first three accessors return references into the save, so the tests can also write through
// them.
class ClockTest : public QuestsTest {
 protected:
  static std::optional<DateTime>& KeysReset() { return Save().NextKeysResetTimeLocal; }
  static std::optional<DateTime>& QuestsReset() { return Quests().NextResetTimeLocal; }
  static std::optional<DateTime>& EnergyWindow() { return Save().FirstTimeGetEnergyBoosterUtc; }
  static int FreeKeys() { return Runtime().Keys[KeyType::UndeadKey].FreeKeys; }

  /// The game's clock runs on with its frames.
  static void ExpectAllDueWithinTheirPeriods() {
    EXPECT_EQ(KeysReset(), GetNextResetTime());
    EXPECT_EQ(QuestsReset(), GetNextResetTime());
    // Stops before the lines below would read an empty optional.
    ASSERT_TRUE(EnergyWindow());
    EXPECT_LE(*EnergyWindow(), UtcNow());
    // 0.01 hours are 36 seconds, enough for the frames run since the moment was set.
    EXPECT_GT(*EnergyWindow(), UtcNow().AddHours(-0.01));
  }
};

TEST_F(ClockTest, AClockThatRanYearsAheadHoldsOffNoDailyRenewal) {
  constexpr double TwoYears = 2 * 365 * 24;
  const DateTime ahead = LocalNow().AddHours(TwoYears);
  // Argument 0 is the local moment used for both resets, argument 1 the UTC start of the energy
  // window. The doubled braces come out as single ones.
  StartFrom(fmt::format(
      R"("ProfitableBattleCount": 4, "NextKeysResetTimeLocal": "{0}", "Keys": [{{"Type": 1, "FreeKeys": 0}}],
      "GetEnergyBoosterCount": 5, "FirstTimeGetEnergyBoosterUtc": "{1}",
      "QuestsProgress": {{"GeneratedQuestsIds": [20, 30], "QuestsLeft": 2, "NextResetTimeLocal": "{0}"}})",
      ahead.ToString(), UtcNow().AddHours(TwoYears).ToString()));
  ExpectAllDueWithinTheirPeriods();
  // One line for each of the three moments. Only the moments are corrected: the used keys and the
  // remaining quests must not be renewed by it.
  EXPECT_EQ(log.Count("Impossible saved value in "), 3);
  EXPECT_EQ(Quests().QuestsLeft, 2);
  EXPECT_EQ(FreeKeys(), 0);

  // Then, while playing, the clock jumps ahead, everything is renewed there, and the clock comes back.
  player.MoveClock(TwoYears);
  RunFrames(2);
  EXPECT_GT(KeysReset(), ahead);
  // Set by hand to the present of the clock that is ahead, so that this window too lies two years
  // in the future once the clock comes back.
  EnergyWindow() = UtcNow();
  Save().GetEnergyBoosterCount = 5;
  Runtime().Keys[KeyType::UndeadKey].FreeKeys = 0;
  Runtime().NextGameplayState = GameplayState::Battle;
  RunFrames(2);
  player.MoveClock(-TwoYears);
  RunFrames(2);
  ExpectAllDueWithinTheirPeriods();
  // The same three moments were corrected once more.
  EXPECT_EQ(log.Count("Impossible saved value in "), 6);

  const double cooldownHours = Shared<RemoteConfigsService>::Get().EnergyBoosterCooldownMinutes() / 60.0;
  // Goes to the later of the daily reset and the end of the cooldown, plus 36 seconds, so that a
  // single move makes everything due.
  player.MoveClock(std::max((GetNextResetTime() - LocalNow()).TotalHours(), cooldownHours) + 0.01);
  RunFrames(2);
  EXPECT_EQ(FreeKeys(), Shared<KeysData>::Get()[KeyType::UndeadKey].MaxFreeKeysCount);
  EXPECT_EQ(Quests().QuestsLeft, Shared<RemoteConfigsService>::Get().DailyQuestsCount());
  EXPECT_FALSE(EnergyWindow());
  EXPECT_EQ(Save().GetEnergyBoosterCount, 0);
}

}  // namespace
}  // namespace game
