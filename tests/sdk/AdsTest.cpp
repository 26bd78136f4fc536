/*
 * Plays the whole game against the local ad mediation and checks rewarded ads, the banner,
 * interstitials and load retries. StartWith launches from a save with some play time, then sets
 * the quirks that make the mediation misbehave. A request is followed by watching or closing the
 * ad and by ExpectResumed, which itself runs one second that counts towards the timings here.
 * Results gather in completions and noAdCount.
 */
#include "presentation/music/MusicService.h"
#include "sdk/PublisherTest.h"
#include "sdk/ads/AdsManager.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AdsTest : public PublisherTest {
 protected:
  void StartWith(Quirks quirks = {}) {
    platform.Settings.FrameRate = 20;
    StartFrom(R"("TotalPlayTime": 100)");
    RunSeconds(1.5f);
    Mediation().SetQuirks(quirks);
    Ads().OnRewardedVideoFailed.Subscribe(owner, [this] { ++noAdCount; });
  }
  void Request(RewardedOptions options = {}) {
    Ads().ShowRewarded(
        "test", owner, [this](bool isReceived) { completions.push_back(isReceived); }, options);
  }
  // Any error logged during a test fails it, even when its own checks passed.
  void TearDown() override { EXPECT_THAT(log.Errors, ElementsAre()); }

  Scope owner;
  std::vector<bool> completions;
  int noAdCount = 0;
};

TEST_F(AdsTest, AWatchedAdPausesTheGameAndRewardsOnceInEitherOrderFromAnyThread) {
  StartWith();
  // Music the player has turned off must stay off when the ad gives the sound back.
  Shared<MusicService>::Get().TurnOff();
  for (const Quirks quirks : {Quirks{}, Quirks{.RewardsFromWorker = true, .RewardsBeforeClose = true}}) {
    completions.clear();
    Mediation().SetQuirks(quirks);
    Request();
    RunSeconds(1);
    EXPECT_EQ(Clock::Get().TimeScale, 0);
    EXPECT_EQ(Volume("SoundsVolume"), -80);

    WatchAd();
    ExpectResumed();
    EXPECT_EQ(Volume("MusicVolume"), -80);
    // The callback comes twice per ad, once for the close and once for the reward. Closing first
    // gives false, true; a reward before the close gives true, false.
    EXPECT_THAT(completions, ElementsAre(quirks.RewardsBeforeClose, !quirks.RewardsBeforeClose));
  }
  // Two ads were watched, so the count is 2 although the callback ran four times.
  EXPECT_EQ(Save().RewardAdsCount, 2);
  EXPECT_THAT(Events("events"), Contains("ad_impression_mediation").Times(2));
}

TEST_F(AdsTest, AnAdThatIsClosedEarlyOrFailsGivesNothing) {
  StartWith();
  Request();
  Tap("CloseAd");
  ExpectResumed();

  Mediation().SetQuirks({.FailsToShow = true});
  Request();
  ExpectResumed();
  EXPECT_THAT(completions, ElementsAre(false, false));
  EXPECT_EQ(Save().RewardAdsCount, 0);
  EXPECT_THAT(Events("events"), Contains("ad_load_fail").Times(1));
}

TEST_F(AdsTest, ARequestWaitsFourSecondsForAnAd) {
  StartWith({.HasNoAd = true});
  Request({.WithDelay = false});
  // Without the delay the failure is reported inside the call, before any frame runs.
  EXPECT_EQ(noAdCount, 1);

  Request();
  // Input is still blocked at 3.8 seconds. ExpectResumed adds another second, which carries the
  // request past its four-second limit.
  RunSeconds(3.8f);
  EXPECT_FALSE(Ui().IsInputEnabled());
  ExpectResumed();
  EXPECT_EQ(noAdCount, 2);
  // Running out of time raises the no-ad event but does not call the completion.
  EXPECT_THAT(completions, ElementsAre());

  Request();
  Ads().ShowRewarded("second", owner, [](bool) { ADD_FAILURE() << "A second request is dropped"; });
  RunSeconds(2);
  // An ad becomes available two seconds into the wait, so the pending request goes on to show it.
  Mediation().SetQuirks({});
  WatchAd();
  ExpectResumed();
  EXPECT_THAT(completions, ElementsAre(false, true));
  EXPECT_EQ(Save().RewardAdsCount, 1);
}

TEST_F(AdsTest, ATicketRewardsOnlyIfItCanBeSpent) {
  StartWith();
  Runtime().ChangeResourceValue(ResourceType::Ticket, 2);
  Request();
  ExpectResumed();
  EXPECT_EQ(Stock(ResourceType::Ticket), 1);

  Request();
  // The ticket is spent after the request returns. Taking the tickets away in between makes the
  // spending fail, so the answer is false.
  Runtime().ChangeResourceValue(ResourceType::Ticket, 0);
  ExpectResumed();
  EXPECT_THAT(completions, ElementsAre(true, false));
  EXPECT_EQ(Save().RewardAdsCount, 0);
}

TEST_F(AdsTest, ARewardForAnOwnerThatHasEndedGoesNowhere) {
  StartWith();
  Request();
  // Ends the owner while the ad is showing: its callback must not run, yet the game must still
  // resume.
  owner.End();
  WatchAd();
  ExpectResumed();
  EXPECT_THAT(completions, ElementsAre());
}

TEST_F(AdsTest, TheBannerAndTheInterstitialKeepTheirTimes) {
  StartWith();
  // With the 1.5 seconds from StartWith, the banner is absent at 18.5 seconds and present at 21.5.
  RunSeconds(17);
  EXPECT_FALSE(Shows("Placeholder ad"));
  RunSeconds(3);
  EXPECT_TRUE(Shows("Placeholder ad"));

  // The first interstitial is refused at 43.5 seconds and allowed at 46.5.
  RunSeconds(22);
  EXPECT_FALSE(Ads().CanShowInterstitial());
  RunSeconds(3);
  Ads().ShowInterstitial();
  RunSeconds(5);
  EXPECT_EQ(Clock::Get().TimeScale, 0);
  Tap("CloseAd");
  ExpectResumed();
  // Together with the second in ExpectResumed this is 43 seconds after the close, still too early;
  // three more are enough.
  RunSeconds(42);
  EXPECT_FALSE(Ads().CanShowInterstitial());

  RunSeconds(3);
  ASSERT_TRUE(Ads().CanShowInterstitial());
  Mediation().SetQuirks({.FailsToShow = true});
  // Sets the screen that goes with an interstitial, to show that a failed ad does not leave the
  // player on it.
  Ui().ChangeActiveScreen(UiScreenType::InterstitialShow);
  Ads().ShowInterstitial();
  ExpectResumed();
  EXPECT_EQ(Ui().CurrentScreenType(), UiScreenType::None);
}

TEST_F(AdsTest, ANewPlayerWaitsLongerForBoth) {
  platform.Settings.FrameRate = 20;
  Start();
  // Without saved play time both ads become due between 73 and 76 seconds.
  RunSeconds(73);
  EXPECT_FALSE(Shows("Placeholder ad") || Ads().CanShowInterstitial());
  RunSeconds(3);
  EXPECT_TRUE(Shows("Placeholder ad") && Ads().CanShowInterstitial());
}

TEST_F(AdsTest, NoButtonLiesUnderTheBanner) {
  StartWith();
  player.WaitFor(Target::Text("Placeholder ad"));
  // The banner's height scales with the screen width: 130 at a width of 1080, 65 at 540. The check
  // allows one pixel for rounding.
  const float bannerTop = 130.0f * platform.Settings.ScreenSize.x / 1080;
  for (const UiSighting& each : InspectUi()) {
    if (each.IsLabel || !each.IsOnScreen) continue;
    EXPECT_GE(each.ScreenRect.Min.y, bannerTop - 1) << each.Name;
  }
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterDoublingWaits) {
  StartWith();
  std::vector<int> failureTimes;
  const double start = RealTime();
  // Times are cut to whole seconds, so a retry that comes a frame late still matches.
  AdsManager::Instance().OnInterstitialLoadFailedEvent.Subscribe(
      owner, [&](const AdsFailInfo&) { failureTimes.push_back(static_cast<int>(RealTime() - start)); });
  const auto failFor = [this](float seconds) {
    Mediation().SetQuirks({.HasNoAd = true});
    AdsManager::Instance().LoadIntestitial();
    RunSeconds(seconds);
    Mediation().SetQuirks({});
  };

  failFor(7);
  RunSeconds(8);
  EXPECT_TRUE(AdsManager::Instance().IsInterstitialLoaded());
  failFor(3);
  // Waits of 2 and 4 seconds put the failures at 0, 2 and 6. The retry due at 14 succeeds and
  // resets the wait, so the second round fails at 15 and again 2 seconds later.
  EXPECT_THAT(failureTimes, ElementsAre(0, 2, 6, 15, 17));
}

}  // namespace
}  // namespace game
