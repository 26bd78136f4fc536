/*
 * Tests the two rewards for watching an ad, faster time and extra food, in the running game. The
 * fixture starts from a save with a given number of battles, moves between base and battle, and
 * reads the offers and effects through filters that stay valid across a restart. Battles matter to
 * both: they open the boosters, bring a new food offer and let the speed effect run down.
 */
#include "economy/boosters/Boosters.h"

#include "flow/data/EconomicsData.h"
#include "sdk/PublisherTest.h"

namespace game {
namespace {

class BoostersTest : public PublisherTest {
 protected:
  // The extra text goes straight into the save's JSON after the count, so it must begin with a
  // comma.
  void StartAfter(int battles, std::string_view moreOfTheSave = "") {
    platform.Settings.FrameRate = 20;
    StartFrom(fmt::format(R"("ProfitableBattleCount": {}{})", battles, moreOfTheSave));
    RunSeconds(1.5f);
  }
  // The state is only requested here; the half second lets the game carry out the change.
  void Enter(GameplayState state) {
    Runtime().NextGameplayState = state;
    RunSeconds(0.5f);
  }
  /// The food offered in a further battle, or 0.
  int NextOffer() {
    // Passing through the base makes the next battle a new one, even if a battle is already
    // running.
    Enter(GameplayState::Base);
    Enter(GameplayState::Battle);
    return foodOffers->IsEmpty() ? 0 : GetComponent<EnergyBooster>(foodOffers->First()).Amount;
  }
  float SpeedTimeLeft() { return GetComponent<TimeSpeedEffect>(speedEffects->First()).TimeLeft; }

  Filter<EnergyBooster> foodOffers;
  Filter<TimeSpeedEffect> speedEffects;
};

TEST_F(BoostersTest, TheTimeBoosterOpensAfterSixBattlesRunsOnlyInBattleAndSurvivesARestart) {
  StartAfter(5);
  EXPECT_FALSE(CanTap("GetSpeed"));
  ++Save().ProfitableBattleCount;
  Enter(GameplayState::Base);
  Tap("GetSpeed");
  WatchAd();
  RunSeconds(2);
  EXPECT_TRUE(Shows("5m 0s"));
  EXPECT_EQ(Runtime().TimeSpeedMultiplier, 1);

  Enter(GameplayState::Battle);
  RunSeconds(2);
  EXPECT_EQ(Runtime().TimeSpeedMultiplier, 1.5f);
  Restart();
  // Half a second in Enter and two more make 2.5 s of battle, so 300 - 2.5 = 297.5 is left. The
  // faster game time does not use the booster up faster.
  EXPECT_NEAR(SpeedTimeLeft(), 297.5, 0.1);

  GetComponent<TimeSpeedEffect>(speedEffects->First()).TimeLeft = 1;
  Enter(GameplayState::Battle);
  EXPECT_EQ(Runtime().TimeSpeedMultiplier, 1.5f);
  RunSeconds(1);
  EXPECT_EQ(Runtime().TimeSpeedMultiplier, 1);
  EXPECT_TRUE(CanTap("GetSpeed"));
}

TEST_F(BoostersTest, FoodIsOfferedOnceABattleAndWithinItsWindow) {
  StartAfter(1, R"(, "GetEnergyBoosterCount": 4, "FirstTimeGetEnergyBoosterUtc": "2026-01-15T08:00:00Z")");
  const int offer = NextOffer();
  EXPECT_GE(offer, 7);
  const double food = Stock(ResourceType::Food);
  Tap("GetFood");
  WatchAd();
  RunSeconds(3);
  EXPECT_NEAR(Stock(ResourceType::Food), food + offer, 2) << "A little has grown meanwhile";
  EXPECT_FALSE(CanTap("GetFood"));

  // The save holds four taken offers and this test took the fifth, after which the window has none
  // left. An hour later a new window opens and the count is back at 0.
  EXPECT_EQ(NextOffer(), 0);
  platform.Settings.Now += std::chrono::hours(1);
  EXPECT_EQ(NextOffer(), offer);
  EXPECT_EQ(Save().GetEnergyBoosterCount, 0);
}

TEST_F(BoostersTest, TheFifthOfferInARowIsMoreGenerous) {
  StartAfter(0);
  EXPECT_EQ(NextOffer(), 0);
  Enter(GameplayState::Base);
  Save().ProfitableBattleCount = 1;
  Shared<EconomicsData>::Get().EnergyBooster.HightCoefficient = 500;
  const int first = NextOffer();
  // With the first offer above, these make four equal offers in a row, none of them taken; the
  // next is the fifth.
  for (int battle = 2; battle <= 4; ++battle) EXPECT_EQ(NextOffer(), first);
  EXPECT_GT(NextOffer(), first);
}

TEST_F(BoostersTest, ALateOrRepeatedRewardDoesNoHarm) {
  StartAfter(6);
  NextOffer();
  Tap("GetFood");
  // The battle is left while the ad is open, so the reward arrives when its offer is gone and must
  // not be counted.
  Enter(GameplayState::Base);
  WatchAd();
  ExpectResumed();
  EXPECT_EQ(Save().GetEnergyBoosterCount, 0);

  Tap("GetSpeed");
  WatchAd();
  Ads().GetReward(true);
  Ads().GetReward(true);
  ExpectResumed();
  // Three rewards came in for one ad, yet the time is 300 s and not 900.
  EXPECT_EQ(SpeedTimeLeft(), 300);
}

}  // namespace
}  // namespace game
