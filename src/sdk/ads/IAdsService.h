#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "sdk/settings/VelkaroAdFormat.h"

namespace game {

struct VelkaroSdkSettings;

struct AdsFailInfo {
  std::string Code, Message, Platform;
  std::optional<OrderedMap<std::string, std::string>> AdditionalInfo{std::in_place};
};

struct ImpressionData {
  /// In US dollars.
  double Revenue = 0;
  VelkaroAdFormat AdFormat{};
  std::string NetworkName, AdUnitIdentifier;
};

/// Carries the ad's format and what went wrong.
using AdsFailDelegate = Event<const std::string&, const AdsFailInfo&>;

/// An adapter to one ad network. A show without a loaded ad is ignored.
class IAdsService {
 public:
  virtual ~IAdsService() = default;

  virtual std::string PlatformName() const = 0;
  virtual void Initialize(const VelkaroSdkSettings& settings, std::function<void()> onInitialized) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadReward() = 0;
  virtual bool HasReward() const = 0;
  virtual void ShowReward(const std::string& placement) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool HasInterstitial() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  Event<> OnRewardAvailable, OnRewardHidden, OnInterstitialAvailable, OnInterstitialHidden, OnBannerLoaded;
  Event<const ImpressionData&> OnRewardShow, OnInterstitialShow;
  AdsFailDelegate OnRewardFailed, OnRewardDisplayFailed, OnInterstitialFailed, OnInterstitialDisplayFailed,
      OnBannerLoadFailed;
  /// Not an `Event`, because it may be called on any thread.
  std::function<void()> OnRewardReceived;
};

}  // namespace game
