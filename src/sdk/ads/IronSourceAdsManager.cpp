/*
 * Turns the mediation's callbacks into the events of the ads service, and passes load, show and
 * hide calls down to the mediation. Initialize hands over the user id, consent and app key; when
 * the mediation reports completion, the three SetUp methods wire the banner, rewarded and
 * interstitial events, and only then does the caller's callback run. Errors pass through
 * FailInfoOf and opened ads through ImpressionOf, so listeners see the game's own types.
 */
#include "sdk/ads/IronSourceAdsManager.h"

#include "engine/base/Log.h"
#include "outside/ads/AdMediation.h"
#include "sdk/settings/VelkaroSdkSettings.h"

namespace game {
namespace {

using outside::AdError;
using outside::AdInfo;

ImpressionData ImpressionOf(const AdInfo& info, VelkaroAdFormat format) {
  return {info.Revenue, format, info.AdNetwork, info.AdUnit};
}

}  // namespace

IronSourceAdsManager::IronSourceAdsManager(outside::AdMediation& mediation) : mediation(mediation) {}

IronSourceAdsManager::~IronSourceAdsManager() {
  // OnRewarded is a plain callback that captures this, unlike the subscriptions, which are given
  // this object. Left in place it would call into a destroyed manager.
  if (mediation) mediation->OnRewarded = nullptr;
}

void IronSourceAdsManager::Initialize(const VelkaroSdkSettings& settings,
                                      std::function<void()> onInitialized) {
  // Points into the caller's settings instead of copying them, so they must outlive any use of the
  // pointer.
  adsSettings = &settings.adsSettings.value();
  mediation->SetUserId(settings.playerSettings.value().UserId);
  mediation->SetConsent(settings.GetAdsConsent());
  LogInfo("[Velkaro SDK] IronSource setConsent settings.consentInfo = {}", settings.GetAdsConsent());

  mediation->Initialize(adsSettings->androidAppKey);
  mediation->TrackNetworkState(true);
  mediation->InitializationCompleted.Subscribe(*this, [this, onInitialized] {
    SetUpBanner();
    SetUpRewarded();
    SetUpInterstitial();
    onInitialized();
  });
}

void IronSourceAdsManager::SetUpBanner() {
  mediation->BannerLoaded.Subscribe(*this, [this] { OnBannerLoaded.Raise(); });
  mediation->BannerLoadFailed.Subscribe(
      *this, [this](const AdError& error) { OnBannerLoadFailed.Raise("banner", FailInfoOf(error)); });
  mediation->LoadBanner();
}

void IronSourceAdsManager::SetUpRewarded() {
  outside::FullScreenAdEvents& events = mediation->RewardedVideo;
  events.Available.Subscribe(*this, [this] { OnRewardAvailable.Raise(); });
  events.ShowFailed.Subscribe(*this, [this](const AdError& error, const AdInfo&) {
    OnRewardFailed.Raise("reward", FailInfoOf(error));
  });
  events.Opened.Subscribe(
      *this, [this](const AdInfo& info) { OnRewardShow.Raise(ImpressionOf(info, VelkaroAdFormat::Reward)); });
  events.Closed.Subscribe(*this, [this] { OnRewardHidden.Raise(); });
  // Assigned, not subscribed, so it replaces an earlier callback. OnRewardReceived is looked up
  // when the reward comes, so it may be set or cleared after this set-up.
  mediation->OnRewarded = [this] {
    if (OnRewardReceived) OnRewardReceived();
  };
}

void IronSourceAdsManager::SetUpInterstitial() {
  // The trailing pack lets one handler serve both failure events: ShowFailed passes the ad's info
  // after the error, and it is ignored here.
  const auto fail = [this](const AdError& error, const auto&...) {
    OnInterstitialFailed.Raise("inter", FailInfoOf(error));
  };
  outside::FullScreenAdEvents& events = mediation->Interstitial;
  events.Available.Subscribe(*this, [this] { OnInterstitialAvailable.Raise(); });
  events.LoadFailed.Subscribe(*this, fail);
  events.ShowFailed.Subscribe(*this, fail);
  events.Opened.Subscribe(*this, [this](const AdInfo& info) {
    OnInterstitialShow.Raise(ImpressionOf(info, VelkaroAdFormat::Interstitial));
  });
  events.Closed.Subscribe(*this, [this] { OnInterstitialHidden.Raise(); });
  // Comes last, so that the handlers are in place before the first load can report.
  LoadInterstitial();
}

// An error with code 7 becomes "7", its description, "IronSource" and an empty last field.
AdsFailInfo IronSourceAdsManager::FailInfoOf(const AdError& error) const {
  return {std::to_string(error.Code), error.Description, PlatformName(), std::nullopt};
}

void IronSourceAdsManager::ShowBanner() { mediation->DisplayBanner(); }

void IronSourceAdsManager::HideBanner() {
  // On quitting, the mediation may have gone first.
  if (mediation) mediation->HideBanner();
}

bool IronSourceAdsManager::HasReward() const { return mediation->IsRewardedVideoAvailable(); }

void IronSourceAdsManager::ShowReward(const std::string& placement) {
  if (HasReward()) mediation->ShowRewardedVideo(placement);
}

void IronSourceAdsManager::LoadInterstitial() {
  // Once an interstitial is ready, further calls ask for no other until it is used up.
  if (!HasInterstitial()) mediation->LoadInterstitial();
}

bool IronSourceAdsManager::HasInterstitial() const { return mediation->IsInterstitialReady(); }

void IronSourceAdsManager::ShowInterstitial(const std::string& placement) {
  if (HasInterstitial()) mediation->ShowInterstitial(placement);
}

}  // namespace game
