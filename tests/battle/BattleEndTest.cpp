/*
 * Plays a battle to its end, leaves the game at a chosen moment by a quit or a kill, and checks
 * that the next start settles the result exactly once. EndABattle prepares the save and destroys
 * one side, Reach plays on to the moment and returns the expected gold factor, and
 * ExpectSettledOnce compares stocks and counters with the starting values.
 */
#include "battle/damage/Damage.h"
#include "battle/session/Battlefield.h"
#include "core/spatial/Team.h"
#include "economy/coins/BattleReward.h"
#include "sdk/PublisherTest.h"
#include "ui/widgets/bars/MultiplyBar.h"

namespace game {
namespace {

/// Where in the end of a battle the game is left.
enum class Moment {
  CoinsFlying,
  ResultShown,
  MultiplierAdShown,
  Multiplied,
  InterstitialShown,
  ScreenClosed,
  FieldRebuilt,
  CountedBeforeTheEra,
  EraAdvanced,
  FadingIn,
  CreditFrame,
  CreditFlight,
};

struct Ending {
  Moment At;
  bool IsWon = true;
};

/// Leaves a battle at each step of its end, by a quit and by a kill, and checks what the next start holds.
class BattleEndLongTest : public PublisherTest {
 protected:
  static constexpr double GoldBefore = 500;
  static constexpr double Loot = 1000;
  static constexpr double FlyingCoin = 12;
  static constexpr int CountBefore = 4;

  /// A fourth profitable battle against an era that was beaten before, so that a second count and a second
  /// advance would both show.
  void EndABattle(bool isWon) {
    platform.Settings.FrameRate = 30;
    // The stored gold, 5 with an exponent of 2, has to match GoldBefore, and the count of 4 has to
    // match CountBefore.
    StartFrom(R"("ProfitableBattleCount": 3, "BattleCountBeforeWin": 4, "WinEnemyEras": [10],
      "Resources": [{"ResourceType": 1, "Count": {"Mantissa": 5, "Exponent": 2}}])");
    AwaitInput();
    Runtime().NextGameplayState = GameplayState::Battle;
    RunFrames(1);
    Runtime().ChangeResourceValue(ResourceType::GoldCollected, Loot);
    // This reward is still on its way when the battle ends, yet the expected sum includes it.
    Post(CreateBattleRewardRequest{{5, 2, 0}, {ResourceType::GoldCollected, FlyingCoin}});
    for (int building : *buildings) {
      // Killing the buildings of one team decides the battle: the enemy's for a win, the player's
      // for a loss.
      if (TeamHelper::IsInTeam(building, isWon ? TeamId::Enemy : TeamId::Player)) {
        Post(InstantKillRequest{Pack(building)});
      }
    }
  }

  static const BattleResultSaveContent& Pending() { return Save().PendingBattleResult.value(); }

  /// Returns what the gold is multiplied by.
  double Reach(Moment moment) {
    using enum Moment;
    // The checks follow the order of a battle's end: a moment returns as soon as it is reached,
    // and later ones play on past it.
    RunFrames(2);
    if (moment == CoinsFlying) {
      EXPECT_FALSE(Filter<RewardResource>()->IsEmpty());
      return 1;
    }
    RunUntil([] { return Ui().CurrentScreenType() == UiScreenType::Result; });
    if (moment == ResultShown) return 1;
    if (moment == MultiplierAdShown) {
      Tap("Multiply");
      RunUntil([this] { return CanTap("CloseAd"); });
      return 1;
    }
    if (moment == Multiplied) {
      Tap("Multiply");
      // The factor depends on where the arrow is, so it is read from the bar instead of being
      // fixed in the test.
      const double multiplier = Scenes::Get().Require<MultiplyBar>().CurrentMultiplier();
      WatchAd();
      RunSeconds(1);
      EXPECT_TRUE(CanTap("TapToContinue"));
      return multiplier;
    }
    if (moment == InterstitialShown) {
      // The tap can bring up an interstitial only once the ads allow one, so that is awaited
      // first.
      RunUntil([] { return Ads().CanShowInterstitial(); }, 90);
      Tap("NoThanks");
      RunUntil([this] { return CanTap("CloseAd"); });
      return 1;
    }

    Tap("NoThanks");
    // An ad may or may not open here, so its close button is tapped only if it turns up.
    player.TryTap(Target::Object("CloseAd"), 1);
    if (moment == ScreenClosed) {
      EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
      return 1;
    }
    RunUntil([] { return Runtime().GameplayState == GameplayState::Base; });
    if (moment == FieldRebuilt) {
      EXPECT_FALSE(Pending().IsCounted);
      return 1;
    }
    if (moment == CountedBeforeTheEra) {
      // Counted while IsPlayerWon is still set is the gap between counting the battle and
      // advancing the era.
      RunUntil([] { return Pending().IsCounted; });
      EXPECT_TRUE(Pending().IsPlayerWon);
      return 1;
    }
    // For a win, the cleared IsPlayerWon tells that the era has advanced; for a loss, the wait
    // comes down to IsCounted.
    RunUntil([] { return Pending().IsCounted && !Pending().IsPlayerWon; });
    if (moment == EraAdvanced) return 1;
    if (moment == FadingIn) {
      RunSeconds(0.6f);
      EXPECT_TRUE(Save().PendingBattleResult);
      return 1;
    }
    // CreditFrame leaves as soon as the pending result is gone, CreditFlight three frames later.
    RunUntil([] { return !Save().PendingBattleResult; });
    if (moment == CreditFlight) RunFrames(3);
    return 1;
  }

  void ExpectSettledOnce(const Ending& ending, double multiplier) {
    RunUntil([] { return Runtime().GameplayState == GameplayState::Base; });
    AwaitInput();
    // With a multiplier of 3 this is 500 + 1012 * 3 = 3536; without one it is 1512.
    EXPECT_EQ(Stock(ResourceType::Gold), GoldBefore + std::nearbyint((Loot + FlyingCoin) * multiplier));
    EXPECT_EQ(Stock(ResourceType::GoldCollected), 0);
    EXPECT_EQ(Save().ProfitableBattleCount, 4);
    EXPECT_EQ(Save().BattleCountBeforeWin, CountBefore + 1);
    // A win that was applied twice would give 2 here.
    EXPECT_EQ(Save().EnemyEraIndex, ending.IsWon ? 1 : 0);
    EXPECT_FALSE(Save().PendingBattleResult);
  }

  Filter<Building> buildings;
};

TEST_F(BattleEndLongTest, AQuitOrAKillAtAnyStepKeepsTheLootAndTheWinOnce) {
  using enum Moment;
  const Ending endings[] = {
      {CoinsFlying},       {CoinsFlying, false},  {ResultShown},         {ResultShown, false},
      {MultiplierAdShown}, {Multiplied},          {InterstitialShown},   {ScreenClosed},
      {FieldRebuilt},      {FieldRebuilt, false}, {CountedBeforeTheEra}, {EraAdvanced},
      {FadingIn},          {FadingIn, false},     {CreditFrame},         {CreditFrame, false},
      {CreditFlight},
  };
  for (const Ending& ending : endings) {
    for (const bool isKilled : {false, true}) {
      SCOPED_TRACE(fmt::format("moment {}, {}, {}", static_cast<int>(ending.At),
                               ending.IsWon ? "won" : "lost", isKilled ? "killed" : "quit"));
      EndABattle(ending.IsWon);
      const double multiplier = Reach(ending.At);
      isKilled ? Kill() : Quit();
      Start();
      ExpectSettledOnce(ending, multiplier);
      // The second start must find nothing left to settle, so the same totals are expected again.
      Restart();
      ExpectSettledOnce(ending, multiplier);
    }
  }
}

}  // namespace
}  // namespace game
