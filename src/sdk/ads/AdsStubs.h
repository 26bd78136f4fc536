/*
 * Offers two inert substitutes for the ads layer, so code can run without a network. One
 * implements the adapter interface; the other is a separate class with its own method names.
 * Neither raises an event.
 */
#pragma once

#include "engine/base/Random.h"
#include "sdk/ads/IAdsService.h"

/// Stand-ins for a build without an ad network.
namespace game {

class DummyAdsManager final : public IAdsService {
 public:
  std::string PlatformName() const override { return "Dummy"; }
  void Initialize(const VelkaroSdkSettings&, std::function<void()> onInitialized) override {
    // Called before `Initialize` returns, so the callback cannot rely on anything the caller does
    // afterwards.
    onInitialized();
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  void LoadReward() override {}
  bool HasReward() const override { return true; }
  void ShowReward(const std::string&) override {}
  void LoadInterstitial() override {}
  bool HasInterstitial() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
};

/// Rewards at once, and shows nothing.
class FakeAdsManager {
 public:
  bool IsRewardedVideoReady() const { return true; }
  // Drawn anew on every call, so two checks in a row can disagree.
  bool IsInterReady() const { return Random().Value() > 0.8f; }
  // The action runs before the call returns and must not be empty, since calling an empty
  // `std::function` throws.
  void ShowRewardVideo(const std::string&, const std::function<void()>& proceedAction) { proceedAction(); }

  void Init() {}
  void ShowInter(const std::string&) {}
  void InitializeRewardedAds() {}
  void InitializeBannerAds() {}
  void ShowBanner(const std::string&) {}
  void HideBanner() {}
  void RequestAllAds() {}
};

}  // namespace game
