#pragma once

#include <memory>
#include <mutex>

#include "sdk/ads/IAdsService.h"

namespace game {

/// The publisher's ads facade. It reports each failure to analytics and reloads after a wait that doubles
/// with every failure in a row.
class AdsManager final : public Trackable {
 public:
  static AdsManager& Instance();

  /// Starts the adapter over the registered ad mediation. Everything below needs it.
  void Initialize(const VelkaroSdkSettings& settings, std::function<void()> onInitialized);

  bool IsInterstitialLoaded() const { return adsService->HasInterstitial(); }
  void LoadIntestitial() { adsService->LoadInterstitial(); }
  void ShowInterstitial(const std::string& placement) { adsService->ShowInterstitial(placement); }

  bool IsRewardedLoaded() const { return adsService->HasReward(); }
  void LoadReward() { adsService->LoadReward(); }
  /// `onReward` replaces the previous one, and may be called on any thread.
  void ShowReward(const std::string& placement, std::function<void()> onReward);

  void ShowBanner() { adsService->ShowBanner(); }
  void DestroyBanner() { adsService->HideBanner(); }

  Event<const ImpressionData&> OnRewardShownEvent, OnInterstitialShownEvent;
  Event<> OnRewardLoadedEvent, OnInterstitialLoadedEvent;
  Event<const AdsFailInfo&> OnRewardLoadFailedEvent, OnInterstitialLoadFailedEvent;
  Event<const AdsFailInfo&> OnRewardDisplayFailedEvent, OnInterstitialDisplayFailedEvent;

 private:
  static constexpr int MaxBackOffExponent = 8;

  void ListenToRewarded();
  void ListenToInterstitials();
  void ReportAndRetry(const std::string& format, const AdsFailInfo& info, int attempt,
                      std::function<void()> reload);

  std::mutex rewardActionMutex;
  std::function<void()> RewardAction;
  std::unique_ptr<IAdsService> adsService;
  bool isInitialized = false;
  int rewardRetryAttempt = 0;
  int interRetryAttempt = 0;
};

}  // namespace game
