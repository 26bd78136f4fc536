/*
 * Plays the part of an ad network with one placeholder ad. Requests post their outcome through
 * `Later` instead of raising it inside the call. `showing` ties a show together: `Show` points it
 * at the events of the interstitial or the rewarded video, it blocks further shows meanwhile, and
 * a failure or `OnAdClosed` clears it.
 */
#include "outside/ads/LocalAdMediation.h"

#include <thread>
#include <utility>

#include "engine/base/Tasks.h"
#include "engine/scene/SceneObject.h"
#include "outside/ads/HouseAd.h"

namespace outside {
namespace {

AdError NoAdError() { return {1, "There is no ad to show"}; }
AdError ShowError() { return {2, "The ad could not be shown"}; }

}  // namespace

void LocalAdMediation::SetQuirks(Quirks newQuirks) {
  quirks = newQuirks;
  AnnounceRewardedVideo();
}

void LocalAdMediation::Initialize(const std::string&) {
  Later([this] {
    // A repeated call still reports completion but must not subscribe again, or one close would
    // run `OnAdClosed` twice.
    if (!std::exchange(isInitialized, true)) {
      ad->Closed.Subscribe(*this, [this] { OnAdClosed(); });
      ad->Finished.Subscribe(*this, [this] {
        if (IsShowingRewarded() && quirks.RewardsBeforeClose) ReportReward();
      });
    }
    InitializationCompleted.Raise();
    AnnounceRewardedVideo();
  });
}

void LocalAdMediation::LoadBanner() {
  Later([this] {
    isBannerLoaded = !quirks.HasNoAd;
    isBannerLoaded ? BannerLoaded.Raise() : BannerLoadFailed.Raise(NoAdError());
  });
}

void LocalAdMediation::DisplayBanner() { banner->SetActive(isBannerLoaded); }

void LocalAdMediation::HideBanner() {
  if (banner) banner->SetActive(false);
}

void LocalAdMediation::LoadInterstitial() {
  Later([this] {
    isInterstitialLoaded = !quirks.HasNoAd;
    isInterstitialLoaded ? Interstitial.Available.Raise() : Interstitial.LoadFailed.Raise(NoAdError());
  });
}

void LocalAdMediation::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialReady()) return;
  // Used up even if the show then fails, so the next one needs a new `LoadInterstitial`.
  isInterstitialLoaded = false;
  Show(Interstitial, interstitialSeconds, placement);
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
  if (IsRewardedVideoAvailable()) Show(RewardedVideo, rewardedSeconds, placement);
}

void LocalAdMediation::Later(std::function<void()> report) {
  engine::Tasks::Get().Post(Life(), std::move(report));
}

void LocalAdMediation::Show(FullScreenAdEvents& events, float seconds, const std::string& placement) {
  // Set before the posted step runs, so that a second request in between finds `CanShow` false.
  showing = &events;
  Later([this, &events, seconds, info = AdInfo{.AdNetwork = "house", .AdUnit = placement}] {
    if (quirks.FailsToShow) {
      // Cleared before the event, so that its listener can already ask for another show.
      showing = nullptr;
      events.ShowFailed.Raise(ShowError(), info);
      AnnounceRewardedVideo();
    } else {
      ad->Open(seconds, IsShowingRewarded());
      events.Opened.Raise(info);
    }
  });
}

void LocalAdMediation::OnAdClosed() {
  // Worked out before `showing` is cleared and `Closed` listeners run, as they may start another
  // show. An ad closed with time left earns nothing.
  const bool owesReward = IsShowingRewarded() && ad->IsFinished() && !quirks.RewardsBeforeClose;
  std::exchange(showing, nullptr)->Closed.Raise();
  if (owesReward) ReportReward();
  AnnounceRewardedVideo();
}

void LocalAdMediation::ReportReward() const {
  // The worker is joined at once, so the callback has ended before this returns, whichever thread
  // it ran on.
  if (OnRewarded) quirks.RewardsFromWorker ? std::thread(OnRewarded).join() : OnRewarded();
}

void LocalAdMediation::AnnounceRewardedVideo() {
  Later([this] {
    // Checked when the step runs, as a show may have begun since it was posted.
    if (IsRewardedVideoAvailable()) RewardedVideo.Available.Raise();
  });
}

}  // namespace outside
