/*
 * Buys shop items with gems, for free and for watching an ad, and checks both the answers and the
 * stock. Buy passes a callback that appends each answer to results, so the tests can compare the
 * full sequence and notice a missing or repeated answer. Restarts and clock changes in between
 * show what has to survive in the save.
 */
#include "economy/shop/ShopService.h"
#include "engine/scene/Scenes.h"
#include "outside/ads/LocalAdMediation.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ShopTest : public GameTest {
 protected:
  using enum PurchaseResultState;

  static ShopService& Service() { return Shared<ShopService>::Get(); }
  static BigDouble Stock(ResourceType type) { return Runtime().GetResourceValue(type); }
  static BigDouble ValueOf(ShopItemType type) {
    return dynamic_cast<const CurrencyShopItem&>(*Service().ShopItemsSet[type]).Value();
  }

  // The answer may come during the call or some frames later, so tests of slow purchases run the
  // game before reading results.
  void Buy(ShopItemType type) {
    const BaseShopItem& item = *Service().ShopItemsSet[type];
    Service().BuyProduct(item, item.CostValue(), buyer, [this](const PurchaseResult& result) {
      results.push_back(result.purchaseResultState);
    });
  }

  Scope buyer;
  std::vector<PurchaseResultState> results;
};

TEST_F(ShopTest, APackCostsExactlyItsPriceAndAOneTimeItemIsSoldOnce) {
  Start();
  const int price = dynamic_cast<const HardCurrencyCostValue&>(
                        Service().ShopItemsSet[ShopItemType::SoftCurrency2]->CostValue())
                        .Value;
  // One gem short of the price, so the first attempt must fail and leave the gems untouched; one
  // more gem then pays for the pack exactly.
  Runtime().ChangeResourceValue(ResourceType::Gem, price - 1);
  Buy(ShopItemType::SoftCurrency2);
  Runtime().IncrementResourceValue(ResourceType::Gem, 1);
  Buy(ShopItemType::SoftCurrency2);
  EXPECT_EQ(Stock(ResourceType::Gem), 0);
  EXPECT_EQ(Stock(ResourceType::Gold), ValueOf(ShopItemType::SoftCurrency2));

  Runtime().IsSaveProgressAvailable = true;
  Buy(ShopItemType::FirstHardCurrency);
  // Runs before Kill, so that the purchase is in the save that the next start reads and the second
  // attempt is refused.
  RunFrames(1);
  Kill();
  Start();
  Buy(ShopItemType::FirstHardCurrency);
  EXPECT_THAT(results, testing::ElementsAre(InsufficientFunds, OK, OK, AlreadyPurchased));
  EXPECT_EQ(Stock(ResourceType::Gem), ValueOf(ShopItemType::FirstHardCurrency));
}

TEST_F(ShopTest, AFreeItemWaitsOutItsTimerAcrossRestartsPausesAndClockChanges) {
  constexpr auto Item = ShopItemType::FreeSoftCurrency;
  const auto hoursLeft = [] { return Service().GetFreeShopItemTimer(Item).TotalHours(); };
  Start();
  const float hours = Service().ShopItemsSet[Item]->ResetTimerInHour;
  Buy(Item);
  Buy(Item);
  EXPECT_EQ(Stock(ResourceType::Gold), ValueOf(Item));

  // With the clock 100 hours back the wait must not grow to 100 hours more; it is held at its full
  // length.
  player.MoveClock(-100);
  Restart();
  EXPECT_NEAR(hoursLeft(), hours, 0.01);
  // Now one hour after the purchase (-100 + 101), so one hour has passed. The time of purchase
  // must have survived the start with the clock behind.
  player.MoveClock(101);
  Restart();
  EXPECT_NEAR(hoursLeft(), hours - 1, 0.01);
  // Leaves two seconds to wait: the purchase right after the pause is still refused, the one three
  // seconds later goes through.
  player.MoveClock(hoursLeft() - 2.0 / 3600);
  player.PauseAndResume();

  int resets = 0;
  Service().OnResetFreeShopItem.Subscribe(buyer, [&] { ++resets; });
  Buy(Item);
  RunSeconds(3);
  Buy(Item);
  EXPECT_EQ(resets, 1);
  EXPECT_THAT(results, testing::ElementsAre(OK, AlreadyPurchased, AlreadyPurchased, OK));
}

TEST_F(ShopTest, APurchaseForAnAdAnswersOnceWhateverTheNetworkDoes) {
  struct Case {
    outside::LocalAdMediation::Quirks Quirks;
    /// Negative when no ad opens.
    float SecondsWatched;
    PurchaseResultState Expected;
  };
  // An ad closed after 1 second pays nothing, one closed after 6 seconds does. The last case gives
  // the reward before the ad closes and must still answer only once.
  const Case cases[] = {{{.HasNoAd = true}, -1, Error},
                        {{.FailsToShow = true}, -1, Error},
                        {{}, 1, Error},
                        {{}, 6, OK},
                        {{.RewardsBeforeClose = true}, 6, OK}};
  constexpr auto Item = ShopItemType::HardCurrency2;
  for (const auto& [quirks, secondsWatched, expected] : cases) {
    player.MoveClock(24);
    StartFrom(R"("TotalPlayTime": 0)");
    RunSeconds(2);
    // Set after the start, because the mediation is looked up in the running scenes.
    Scenes::Get().Require<outside::LocalAdMediation>().SetQuirks(quirks);
    results.clear();
    Buy(Item);
    if (secondsWatched > 0) {
      RunSeconds(secondsWatched);
      player.Tap(Target::Object("CloseAd"));
    }
    // Gives late or repeated answers time to arrive before the results are compared.
    RunSeconds(6);
    EXPECT_THAT(results, testing::ElementsAre(expected)) << secondsWatched;
    EXPECT_EQ(Stock(ResourceType::Gem), expected == OK ? ValueOf(Item) : 0);
  }
}

}  // namespace

}  // namespace game
