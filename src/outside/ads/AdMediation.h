#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace outside {

struct AdInfo {
  /// In US dollars.
  double Revenue = 0;
  std::string AdNetwork, AdUnit;

  std::string ToString() const { return AdNetwork + '/' + AdUnit; }
};

struct AdError {
  int Code = 0;
  std::string Description;

  std::string ToString() const { return std::to_string(Code) + ' ' + Description; }
};

/// A show ends in `ShowFailed`, or in `Opened` and later `Closed`.
struct FullScreenAdEvents {
  engine::Event<> Available;
  engine::Event<const AdError&> LoadFailed;
  engine::Event<const AdError&, const AdInfo&> ShowFailed;
  engine::Event<const AdInfo&> Opened;
  engine::Event<> Closed;
};

/// Loads and shows the ads of the ad networks. Its events are raised on the main thread, and never from
/// inside the call that causes them.
class AdMediation : public engine::Component {
 public:
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetConsent(bool isGiven) = 0;
  virtual void Initialize(const std::string& appKey) = 0;
  virtual void TrackNetworkState(bool isOn) = 0;

  /// The banner spans the bottom of the screen, and stays hidden until it is displayed.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  /// Rewarded videos load by themselves.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  engine::Event<> InitializationCompleted;
  engine::Event<> BannerLoaded;
  engine::Event<const AdError&> BannerLoadFailed;
  FullScreenAdEvents Interstitial, RewardedVideo;
  /// Called when a reward is earned: on any thread, before or after `RewardedVideo.Closed`.
  std::function<void()> OnRewarded;
};

}  // namespace outside
