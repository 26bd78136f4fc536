/*
 * Drives the result screen, where the loot of a battle is multiplied for an ad or a ticket, or
 * kept as it is. One fixture brings up the screen directly with a loot of 150 and checks how each
 * way out ends; the last test fights whole battles and follows the loot into the gold stock.
 * Multiply() stops the arrow and reads the factor, which ExpectClosedWith() then checks against
 * the loot while leaving the screen.
 */
#include "sdk/PublisherTest.h"
#include "ui/widgets/bars/MultiplyBar.h"

namespace game {
namespace {

using testing::Contains;

class ResultScreenTest : public PublisherTest {
 protected:
  static constexpr double Loot = 150;

  void SetUp() override {
    platform.Settings.FrameRate = 20;
    Start();
    RunSeconds(1.5f);
    Open();
  }
  void Open() {
    Runtime().ChangeResourceValue(ResourceType::GoldCollected, Loot);
    Ui().ChangeActiveScreen(UiScreenType::Result);
  }
  /// Returns the multiplier that the arrow stopped on.
  double Multiply() {
    Tap("Multiply");
    return Scenes::Get().Require<MultiplyBar>().CurrentMultiplier();
  }
  void ExpectClosedWith(double multiplier) {
    RunSeconds(1);
    // The label belongs to a real multiplication: with 3 it reads x3 and the loot becomes 450,
    // with 1 there is none and the loot stays 150.
    EXPECT_EQ(Shows(fmt::format("x{}", multiplier)), multiplier > 1);
    Tap("TapToContinue");
    ExpectResumed();
    EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
    EXPECT_EQ(Stock(ResourceType::GoldCollected), Loot * multiplier);
  }
};

TEST_F(ResultScreenTest, AnAdOrATicketMultipliesExactlyOnce) {
  for (const bool isRewardFirst : {false, true}) {
    // The reward may arrive before or after the ad closes; either order must multiply once.
    Mediation().SetQuirks({.RewardsBeforeClose = isRewardFirst});
    const double multiplier = Multiply();
    WatchAd();
    ExpectClosedWith(multiplier);
    Open();
  }
  Runtime().ChangeResourceValue(ResourceType::Ticket, 1);
  const double multiplier = Multiply();
  RunSeconds(1);
  ExpectClosedWith(multiplier);
  EXPECT_EQ(Stock(ResourceType::Ticket), 0);
  // Two ads and one ticket.
  EXPECT_THAT(Events(), Contains("result_reward_claim").Times(3));
}

TEST_F(ResultScreenTest, AnAdClosedEarlyShowsNoMultiplier) {
  const double missed = Multiply();
  Tap("CloseAd");
  EXPECT_FALSE(Shows(fmt::format("x{}", missed)));
  ExpectClosedWith(1);
}

TEST_F(ResultScreenTest, WithoutAnAdTheSameMultiplierIsOfferedAgain) {
  Mediation().SetQuirks({.HasNoAd = true});
  const double multiplier = Multiply();
  RunSeconds(6);
  EXPECT_TRUE(CanTap("NoThanks"));

  Mediation().SetQuirks({});
  // The value returned here is dropped: the arrow's first stop still decides after the failed try.
  Multiply();
  WatchAd();
  ExpectClosedWith(multiplier);
}

TEST_F(ResultScreenTest, SkippingComesLateAndMayBringAnInterstitial) {
  RunSeconds(3);
  EXPECT_FALSE(CanTap("NoThanks"));
  RunUntil([] { return Ads().CanShowInterstitial(); }, 90);
  Tap("NoThanks");
  Tap("CloseAd");
  ExpectResumed();
  EXPECT_EQ(Stock(ResourceType::GoldCollected), Loot);
  EXPECT_THAT(Events(), Contains("result_reward_skip"));
}

using BattleResultLongTest = PublisherTest;

TEST_F(BattleResultLongTest, FromTheFourthProfitableBattleTheLootCanBeMultiplied) {
  platform.Settings.FrameRate = 30;
  // The first fight brings the count to 3 and offers no multiplying; the second brings it to 4 and
  // does.
  StartFrom(R"("ProfitableBattleCount": 2)");
  const auto fight = [this] {
    Tap("StartBattleButton");
    RunSeconds(1);
    while (Runtime().GameplayState == GameplayState::Battle) player.TryTap(Target::Object("BuyType1"), 1);
    RunUntil([this] { return CanTap("Multiply") || CanTap("StartBattleButton"); });
  };
  const auto expectCredited = [this](double gold) {
    RunUntil([this] { return CanTap("StartBattleButton"); });
    RunSeconds(3);
    EXPECT_EQ(Stock(ResourceType::Gold), std::nearbyint(gold));
  };

  fight();
  ASSERT_FALSE(CanTap("Multiply"));
  RunSeconds(3);

  fight();
  // Read before the loot is credited, so it is the base for both sums below.
  double gold = Stock(ResourceType::Gold);
  Tap("Multiply");
  gold += std::nearbyint(Stock(ResourceType::GoldCollected) *
                         Scenes::Get().Require<MultiplyBar>().CurrentMultiplier());
  WatchAd();
  Tap("TapToContinue");
  expectCredited(gold);

  fight();
  gold += Stock(ResourceType::GoldCollected);
  Tap("NoThanks");
  // An interstitial may or may not come, so its absence is no failure.
  player.TryTap(Target::Object("CloseAd"), 1);
  expectCredited(gold);
}

}  // namespace
}  // namespace game
