/*
 * Sits between the game and the network adapter, relaying the adapter's events as its own and
 * keeping ads loaded. `Initialize` creates the adapter and subscribes to it, so it has to run
 * before a load or show. When an ad is shown the next one is requested, and a failed load is
 * reported and tried again later. Rewarded ads and interstitials count their failures separately.
 */
#include "sdk/ads/AdsManager.h"

#include "core/Shared.h"
#include "engine/base/Tasks.h"
#include "outside/ads/AdMediation.h"
#include "sdk/ads/IronSourceAdsManager.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"

namespace game {
namespace {

Json AdditionalInfoOf(const AdsFailInfo& info) {
  // Absent details become a default `Json` value, which is still sent as text with the failure
  // event.
  if (!info.AdditionalInfo) return {};
  return Json::Object(info.AdditionalInfo->begin(), info.AdditionalInfo->end());
}

}  // namespace

AdsManager& AdsManager::Instance() {
  // Created on first use, so others can subscribe to its events before `Initialize` has made an
  // adapter.
  return Shared<AdsManager>::Has() ? Shared<AdsManager>::Get() : Shared<AdsManager>::Emplace();
}

void AdsManager::Initialize(const VelkaroSdkSettings& settings, std::function<void()> onInitialized) {
  // The ad mediation has to be registered by now; `VelkaroSdkCore::OnCreate` does that.
  adsService = std::make_unique<IronSourceAdsManager>(Shared<outside::AdMediation>::Get());
  adsService->Initialize(settings, [this, onInitialized = std::move(onInitialized)] {
    isInitialized = true;
    onInitialized();
  });
  ListenToRewarded();
  ListenToInterstitials();
}

void AdsManager::ShowReward(const std::string& placement, std::function<void()> onReward) {
  {
    // The adapter may read the action on another thread, so it is replaced under the lock. The
    // lock is released before the show is requested.
    const std::scoped_lock lock(rewardActionMutex);
    RewardAction = std::move(onReward);
  }
  adsService->ShowReward(placement);
}

void AdsManager::ListenToRewarded() {
  adsService->OnRewardReceived = [this] {
    std::unique_lock lock(rewardActionMutex);
    // Copied under the lock and called outside it. An action that asks for another ad enters
    // `ShowReward`, which takes the same non-recursive mutex and would deadlock if it were still
    // held.
    const auto action = RewardAction;
    lock.unlock();
    if (action) action();
  };
  adsService->OnRewardAvailable.Subscribe(*this, [this] {
    // A loaded ad ends the run of failures, so the next failure starts again from the shortest
    // wait.
    rewardRetryAttempt = 0;
    OnRewardLoadedEvent.Raise();
  });
  adsService->OnRewardShow.Subscribe(*this, [this](const ImpressionData& impression) {
    LoadReward();
    OnRewardShownEvent.Raise(impression);
  });
  adsService->OnRewardFailed.Subscribe(*this, [this](const std::string& format, const AdsFailInfo& info) {
    ReportAndRetry(format, info, ++rewardRetryAttempt, [this] { LoadReward(); });
    OnRewardLoadFailedEvent.Raise(info);
  });
  // A failed show is passed on without touching the retry count or asking for a reload.
  adsService->OnRewardDisplayFailed.Subscribe(
      *this, [this](const std::string&, const AdsFailInfo& info) { OnRewardDisplayFailedEvent.Raise(info); });
}

void AdsManager::ListenToInterstitials() {
  adsService->OnInterstitialAvailable.Subscribe(*this, [this] {
    interRetryAttempt = 0;
    OnInterstitialLoadedEvent.Raise();
  });
  adsService->OnInterstitialShow.Subscribe(*this, [this](const ImpressionData& impression) {
    LoadIntestitial();
    OnInterstitialShownEvent.Raise(impression);
  });
  // Interstitials are requested again when hidden as well as when shown; rewarded ads only when
  // shown.
  adsService->OnInterstitialHidden.Subscribe(*this, [this] { LoadIntestitial(); });
  adsService->OnInterstitialFailed.Subscribe(
      *this, [this](const std::string& format, const AdsFailInfo& info) {
        ReportAndRetry(format, info, ++interRetryAttempt, [this] { LoadIntestitial(); });
        OnInterstitialLoadFailedEvent.Raise(info);
      });
  adsService->OnInterstitialDisplayFailed.Subscribe(
      *this,
      [this](const std::string&, const AdsFailInfo& info) { OnInterstitialDisplayFailedEvent.Raise(info); });
}

void AdsManager::ReportAndRetry(const std::string& format, const AdsFailInfo& info, int attempt,
                                std::function<void()> reload) {
  VelkaroAnalyticsWrapper::Instance().TrackEvent("ad_load_fail",
                                                 {{"adFormat", format},
                                                  {"message", info.Message},
                                                  {"code", info.Code},
                                                  {"additionalInfo", AdditionalInfoOf(info).ToString()}});
  // Attempts count from 1, so the waits are 2, 4, 8 and so on. The exponent stops at 8, which
  // holds the wait at 256 from the eighth failure on and keeps the shift from overflowing.
  Tasks::Get().Delay(*this, 1 << std::min(attempt, MaxBackOffExponent), std::move(reload));
}

}  // namespace game
