/*
 * Plays through the bank and the cards by touch, from saves written for each case, and checks both
 * what the player owns and what the screen shows. Several tests restart the game or move its clock
 * midway, to see that chests and timers outlast the session. The fixture's helpers tap, wait for
 * the screens to settle and read the counters; the grid test at the end needs no game.
 */
#include "battle/health/Health.h"
#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "economy/cards/CardsService.h"
#include "economy/chests/ChestRewardsService.h"
#include "sdk/PublisherTest.h"
#include "ui/bank/RewardChestScreen.h"
#include "ui/hud/HudService.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

namespace {

using enum ResourceType;

/// A player with the bank and the cards open to them, who acts by touches.
class BankTest : public PublisherTest {
 protected:
  // Naming open tabs in the save keeps `SkipTutorial` from opening its own set. `moreSave` follows
  // a comma, so it needs at least one member. The gems are added once the game runs.
  void StartWith(int gems, const std::string& moreSave = R"("SummonLevel": 0)") {
    StartFrom(fmt::format(R"("OpenedControlItems": [115, 140], "FirstControlItemsOpen": [115, 140], {})",
                          moreSave));
    Runtime().ChangeResourceValue(Gem, gems);
  }

  // The pause lets a screen open or close before the next step; tests call `Tap` where they do not
  // want to wait.
  void Press(const std::string& name) {
    Tap(name);
    RunSeconds(0.6f);
  }

  void TakeChest() {
    Tap("OpenChest");
    player.WaitFor(Target::Text("Tap to continue"));
    RunSeconds(1);
    Press("ContinueChest");
  }

  bool HasBadge(const std::string& tab) {
    return player.WaitFor(Target::Object(tab)).Object->FindInChildren<WarningPointer>() != nullptr;
  }
  bool CounterReads(const std::string& counter, const std::string& amount) const {
    // The text must match in full, while `counter` may be any part of the label's path, so that an
    // equal amount elsewhere does not count.
    return std::ranges::any_of(InspectUi(), [&](const UiSighting& label) {
      return label.IsOnScreen && label.Text == amount &&
             label.Object->Path().find(counter) != std::string::npos;
    });
  }

  /// Starts a battle, buys a soldier, and restarts the game.
  double HealthOfARecruit() {
    Tap("StartBattleButton");
    Tap("BuyType1");
    RunSeconds(0.5f);
    double health = 0;
    // Enemies are skipped, and the maximum is read so that wounds make no difference. Without a
    // recruit the result stays 0, which the caller has to rule out.
    for (int unit : *Filter<Unit, Health>()) {
      if (TeamHelper::IsInTeam(unit, TeamId::Player))
        health = GetComponent<Health>(unit).MaxHealth.ToDouble();
    }
    // Leaves the battle, so that the tabs are back for the caller.
    Restart();
    return health;
  }

  static int Copies(PassiveCardType card) {
    return Shared<CardsService>::Get().PassiveCardsProgress[card].Count;
  }
  static int ChestsWaiting() { return Shared<ChestRewardsService>::Get().RewardChestsCount(); }
};

TEST_F(BankTest, ACardFromAChestIsUpgradedAndStrengthensTheNextBattle) {
  StartWith(40);
  // Measured before any card is owned, as the base for the comparison at the end.
  const double plainHealth = HealthOfARecruit();
  ASSERT_GT(plainHealth, 0);

  Press("BankTab");
  Press("RewardChestSilver");
  TakeChest();
  EXPECT_EQ(Stock(Gem), 0);
  EXPECT_TRUE(Shows("4 / 10"));
  EXPECT_TRUE(HasBadge("CardsTab"));
  Press("SummonInfoButton");
  EXPECT_TRUE(Shows("Common 85%\nRare 14%\nEpic 1%\nLegendary 0%"));
  Press("Close");

  Press("CardsTab");
  EXPECT_TRUE(Shows("4/24"));
  Press("TheBayeuxTapestry");
  EXPECT_TRUE(Shows("2% > 4%"));
  Press("UpgradeCard");
  Press("ContinueCard");
  EXPECT_TRUE(Shows("0/3"));
  Press("TotalEffectsButton");
  EXPECT_TRUE(Shows("4% Unit health"));
  Press("Close");
  Press("CloseCards");
  // The upgraded card gives 4%, so a recruit of 100 health would now have 104.
  EXPECT_NEAR(HealthOfARecruit(), plainHealth * 1.04, 0.001);
}

TEST_F(BankTest, AChestLeftUnopenedWaitsInTheBankAndPaysOnceHoweverOftenItIsTapped) {
  StartWith(150);
  Press("BankTab");
  Press("RewardChestGold");
  // Restarts between paying and opening, so the chest can only come from the save.
  Restart();
  ASSERT_EQ(ChestsWaiting(), 1);

  Tap("BankTab");
  Tap("OpenChest");
  // Taps in quick succession while the reward is still being shown; `TryTap` is used because some
  // may find nothing to hit. The two copies and two tickets below are the contents of a single
  // payout.
  for (int tap = 0; tap < 3; ++tap) player.TryTap(Target::Object("ContinueChest"));
  RunSeconds(0.4f);
  Press("ContinueChest");
  EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
  EXPECT_EQ(ChestsWaiting(), 0);
  EXPECT_EQ(Copies(PassiveCardType::DeadSeaScrolls), 2);
  EXPECT_TRUE(CounterReads("TicketResource", "2"));
}

TEST_F(BankTest, ACardStopsAtItsTopLevelAndRefusesWithoutCopies) {
  // Moai starts at level 8 with 23 copies, one upgrade short of its top level. Stonehenge has a
  // single copy, too few for its first upgrade, so the card screen stays open and the copy is
  // kept.
  StartWith(0, R"("OpenedPassiveCards": [11, 8], "PassiveCardsProgress": [
      {"PassiveCardType": 11, "Level": 8, "Count": 23}, {"PassiveCardType": 8, "Level": 0, "Count": 1}])");
  Press("CardsTab");
  Press("Stonehenge");
  Press("UpgradeCard");
  EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::CardItem);
  EXPECT_EQ(Copies(PassiveCardType::Stonehenge), 1);
  Press("Close");

  Press("Moai");
  Press("UpgradeCard");
  Press("ContinueCard");
  EXPECT_TRUE(Shows("MAX"));
  Press("Moai");
  EXPECT_FALSE(CanTap("UpgradeCard"));
}

TEST_F(BankTest, AGiftShowsItsTimerAcrossARestartAndComesBackWithTheClock) {
  StartWith(0);
  AwaitInput();
  EXPECT_TRUE(HasBadge("BankTab"));
  Press("BankTab");
  Press("HardCurrency1");
  EXPECT_EQ(Stock(Gem), 40);
  EXPECT_TRUE(Shows("00:23:59"));
  EXPECT_FALSE(CanTap("HardCurrency1"));

  // The clock moves in hours: 0.2 is 12 minutes, which takes the timer from about 23:59 to 11:59.
  // A further 0.3 is 18 minutes, more than is left.
  player.MoveClock(0.2);
  Restart();
  Press("BankTab");
  EXPECT_TRUE(Shows("00:11:"));
  player.MoveClock(0.3);
  player.PauseAndResume();
  Press("HardCurrency1");
  EXPECT_EQ(Stock(Gem), 80);
}

TEST_F(BankTest, AFailedPurchaseReleasesTheCounterAndAWatchedAdPays) {
  StartWith(0);
  Press("BankTab");
  Mediation().SetQuirks({.FailsToShow = true});
  Press("HardCurrency2");
  RunSeconds(2);
  // Adds gems by another way after the failed ad: a counter still held back for the purchase would
  // not show the 7.
  Runtime().IncrementResourceValue(Gem, 7);
  RunFrames(2);
  EXPECT_TRUE(CounterReads("GemResource", "7"));

  Mediation().SetQuirks({});
  Press("HardCurrency2");
  WatchAd();
  RunSeconds(4);
  // The 7 from before and 30 for the ad.
  EXPECT_TRUE(CounterReads("GemResource", "37"));
  EXPECT_FALSE(CanTap("HardCurrency2"));
}

TEST_F(BankTest, TheBonusAndTheSpecialOfferComeOnce) {
  StartWith(100);
  Press("BankTab");
  for (int purchase = 0; purchase < 3; ++purchase) Press("SoftCurrency1");
  // The first purchase pays 600 and a bonus of 300, the second 600, and the third adds nothing.
  EXPECT_EQ(Stock(Gold), 600 + 300 + 600);
  EXPECT_FALSE(Shows("+300"));

  Runtime().ChangeResourceValue(Gold, 4000);
  Press("FirstHardCurrency");
  RunSeconds(3);
  EXPECT_TRUE(CounterReads("GemResource", "80"));
  EXPECT_FALSE(player.TryTap(Target::Object("FirstHardCurrency"), 2));
}

TEST(RewardChestGridTest, RowsOfFiveAreCentred) {
  const Vec2 card{100, 200};
  // Cards stand 30 apart, so columns are 130 and rows 230 from each other. Three cards sit at
  // -130, 0 and 130. Of seven, the fifth ends the first row at 2 * 130 = 260, and the two left
  // over are centred by themselves at -65 and 65, a row lower.
  EXPECT_EQ(RewardChestScreen::GridPlace(0, 3, card), Vec2(-130, -200));
  EXPECT_EQ(RewardChestScreen::GridPlace(4, 7, card), Vec2(260, -100));
  EXPECT_EQ(RewardChestScreen::GridPlace(5, 7, card), Vec2(-65, -330));
}

}  // namespace

}  // namespace game
