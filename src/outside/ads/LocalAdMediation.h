#pragma once

#include "outside/ads/AdMediation.h"

namespace outside {

class HouseAd;

/// Shows the game's own placeholder ad and banner, which earn nothing and reach no network.
class LocalAdMediation final : public AdMediation {
 public:
  /// What an ad network may do, for tests to choose from.
  struct Quirks {
    bool HasNoAd = false;
    bool FailsToShow = false;
    bool RewardsFromWorker = false;
    /// The reward is reported when the countdown ends, instead of after the ad is closed.
    bool RewardsBeforeClose = false;
  };

  STORED_FIELDS(ad, banner, interstitialSeconds, rewardedSeconds)

  void SetQuirks(Quirks newQuirks);
  bool HasConsent() const { return hasConsent; }

  void SetUserId(const std::string&) override {}
  void SetConsent(bool isGiven) override { hasConsent = isGiven; }
  void Initialize(const std::string& appKey) override;
  void TrackNetworkState(bool) override {}

  void LoadBanner() override;
  void DisplayBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return isInterstitialLoaded && CanShow(); }
  void ShowInterstitial(const std::string& placement) override;

  bool IsRewardedVideoAvailable() const override { return isInitialized && CanShow(); }
  void ShowRewardedVideo(const std::string& placement) override;

 private:
  bool CanShow() const { return !showing && !quirks.HasNoAd; }
  bool IsShowingRewarded() const { return showing == &RewardedVideo; }
  void Later(std::function<void()> report);
  void Show(FullScreenAdEvents& events, float seconds, const std::string& placement);
  void OnAdClosed();
  void ReportReward() const;
  void AnnounceRewardedVideo();

  engine::Ref<HouseAd> ad;
  engine::Ref<engine::SceneObject> banner;
  float interstitialSeconds = 0;
  float rewardedSeconds = 0;

  Quirks quirks;
  bool hasConsent = false;
  bool isInitialized = false;
  bool isBannerLoaded = false;
  bool isInterstitialLoaded = false;
  /// The events of the ad that is on the screen, if any.
  FullScreenAdEvents* showing = nullptr;
};

}  // namespace outside
