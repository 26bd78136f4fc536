#pragma once

#include "sdk/ads/IAdsService.h"

namespace outside {
class AdMediation;
struct AdError;
}  // namespace outside

namespace game {

struct VelkaroAdsSettings;

/// The adapter over the ad mediation. It reports a failed show as a failed load, so that the ad is reloaded.
class IronSourceAdsManager final : public IAdsService, public Trackable {
 public:
  explicit IronSourceAdsManager(outside::AdMediation& mediation);
  ~IronSourceAdsManager() override;

  std::string PlatformName() const override { return "IronSource"; }
  void Initialize(const VelkaroSdkSettings& settings, std::function<void()> onInitialized) override;

  void ShowBanner() override;
  void HideBanner() override;

  /// The mediation loads rewarded videos by itself.
  void LoadReward() override {}
  bool HasReward() const override;
  void ShowReward(const std::string& placement) override;

  void LoadInterstitial() override;
  bool HasInterstitial() const override;
  void ShowInterstitial(const std::string& placement) override;

 private:
  void SetUpBanner();
  void SetUpRewarded();
  void SetUpInterstitial();
  AdsFailInfo FailInfoOf(const outside::AdError& error) const;

  Ref<outside::AdMediation> mediation;
  const VelkaroAdsSettings* adsSettings = nullptr;
};

}  // namespace game
