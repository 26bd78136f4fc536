/*
 * Checks the offers through the running game: a test posts an entity with an offer's components,
 * taps its widget or screen, then reads back events, stocks and widget positions. The fixture
 * writes its own resource table, starts the game and brings up the offers part of the HUD.
 * Tap("WatchAd") only presses the button; WatchAd() then sees the ad through, and is left out
 * where a ticket pays.
 */
#include "core/lifecycle/Lifecycle.h"
#include "core/timers/Timer.h"
#include "economy/boosters/Boosters.h"
#include "economy/offers/OpenResourcesSystem.h"
#include "economy/resources/ResourcesData.h"
#include "engine/ui/UiRect.h"
#include "flow/data/EconomicsData.h"
#include "sdk/PublisherTest.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

class OffersTest : public PublisherTest {
 protected:
  void SetUp() override {
    platform.Settings.FrameRate = 20;
    // Written before Start() so that the game loads this table. Three resources share the Stone
    // collection; Food and GoldCollected have none.
    assets.Write("Resources/Data/ResourcesData.json", R"({"resources": [
      {"ResourceType": "Gold", "Sprite": "icons/Gold", "CollectionType": "Stone"},
      {"ResourceType": "Gem", "Sprite": "icons/Gem", "SpriteIndex": 1, "CollectionType": "Stone"},
      {"ResourceType": "Ticket", "Sprite": "icons/Ticket", "SpriteIndex": 2, "CollectionType": "Stone"},
      {"ResourceType": "GoldCollected", "Sprite": "icons/Gold"},
      {"ResourceType": "Food", "Sprite": "icons/Food", "SpriteIndex": 3}]})");
    Start();
    RunSeconds(1.5f);
    Shared<HudService>::Get().ShowHudElement(HudElementType::Offers);
  }

  // Returns the entity's id, for Dispose and Has. The widget shows the 3 as x3.
  static int PostFreeCash() { return Post(GameOffer{}, Timer{60, 30}, FreeCash{1200, 3}, Waiting{}); }
  static float HeightOf(std::string_view widget) {
    return UiRect::Of(*Scenes::Get().FindObject(widget)).AnchoredPosition().y;
  }
};

TEST_F(OffersTest, WidgetsStackInOrderAndCloseUp) {
  const int freeCash = PostFreeCash();
  Post(X2Profit{95}, Active{});
  RunSeconds(1);
  EXPECT_TRUE(Shows("Free") && Shows("x3") && Shows("01:35"));
  EXPECT_EQ(HeightOf("FreeCashWidget"), -75);
  // 180 below the first widget; once that one is gone, this moves up to its place at -75.
  EXPECT_EQ(HeightOf("ProfitWidget"), -255);

  Dispose(freeCash);
  RunSeconds(1);
  EXPECT_FALSE(Shows("x3"));
  EXPECT_EQ(HeightOf("ProfitWidget"), -75);
}

TEST_F(OffersTest, FreeCashIsDeclinedOrAccepted) {
  const int offer = PostFreeCash();
  Tap("Open");
  Tap("Close");
  // Closing only declines: the offer outlives it and can be opened again.
  EXPECT_TRUE(Has<DeclineEvent>(offer) && !Has<ApplyEvent>(offer));
  Tap("Open");
  Tap("WatchAd");
  WatchAd();
  EXPECT_TRUE(Has<ApplyEvent>(offer));
  EXPECT_THAT(Events(),
              testing::IsSupersetOf({"offer_widget_tap_free_cash", "free_cash_skip", "free_cash_claim"}));
}

TEST_F(OffersTest, TicketsLengthenDoubleProfitUpToItsLimitAndUnlockTheButton) {
  const X2ProfitData& tuning = Shared<EconomicsData>::Get().X2Profit;
  // Leaves room for one step and 5 seconds. The first ticket gives max - step - 5 + step = max -
  // 5; the second would overshoot and is cut to the maximum, provided a step is at least 5
  // seconds.
  const int effect = Post(X2Profit{tuning.MaxTimeInSeconds() - tuning.StepTimeInSeconds() - 5}, Active{});
  Runtime().ChangeResourceValue(ResourceType::Ticket, 2);
  Tap("Open");
  for (const float shortOfLimit : {5.0f, 0.0f}) {
    Tap("WatchAd");
    RunSeconds(1);
    EXPECT_EQ(GetComponent<X2Profit>(effect).TimeLeft, tuning.MaxTimeInSeconds() - shortOfLimit);
  }
}

TEST_F(OffersTest, AnAdButtonIsLockedWhileThereIsNoAd) {
  Mediation().SetQuirks({.HasNoAd = true});
  PostFreeCash();
  Tap("Open");
  RunSeconds(1);
  EXPECT_TRUE(Shows("Loading...") && !CanTap("WatchAd"));
  Mediation().SetQuirks({});
  // The open screen has to notice the ad by itself, without being reopened.
  RunFrames(2);
  EXPECT_TRUE(!Shows("Loading...") && CanTap("WatchAd"));
}

TEST_F(OffersTest, TheOfflineRewardIsPaidPlainOrDoubled) {
  const double gold = Stock(ResourceType::Gold);
  Post(OfflineReward{100});
  Ui().ChangeActiveScreen(UiScreenType::OfflineReward);
  Tap("Close");
  EXPECT_EQ(Stock(ResourceType::Gold), gold + 100);

  RunSeconds(1);
  Post(OfflineReward{30});
  Ui().ChangeActiveScreen(UiScreenType::OfflineReward);
  Tap("WatchAd");
  WatchAd();
  ExpectResumed();
  // 100 paid plain, then 30 doubled: 100 + 2 * 30 = 160.
  EXPECT_EQ(Stock(ResourceType::Gold), gold + 160);
  EXPECT_TRUE(Filter<OfflineReward>()->IsEmpty());
}

TEST_F(OffersTest, ANewResourceIsAnnouncedOnceNoScreenIsInTheWay) {
  EcsSystems systems;
  systems.Add<OpenResourcesSystem>();
  systems.Init();
  Post(OpenResource{ResourceType::Food});
  systems.Run();
  EXPECT_TRUE(Filter<OpenResource>()->IsEmpty()) << "Food is in no collection";

  Post(OpenResource{ResourceType::Gem});
  Ui().ChangeActiveScreen(UiScreenType::Settings);
  systems.Run();
  // The request waits behind the open settings and is taken up by a Run() after they close.
  EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::Settings);
  Tap("Close");
  systems.Run();
  RunSeconds(2);
  // One slot each for Gold, Gem and Ticket, which make up the Gem's collection.
  EXPECT_TRUE(Scenes::Get().FindObject("Slot3") && !Scenes::Get().FindObject("Slot4"));
  Tap("CloseResource");
  ExpectResumed();
  EXPECT_TRUE(Filter<OpenResource>()->IsEmpty());
}

}  // namespace
}  // namespace game
