/*
 * Decides when ads may show and pauses the game around them. `Init` starts the ads manager and
 * sets the delays, which `OnFrame` counts down. A rewarded request is paid with a ticket, shown at
 * once, left waiting for an ad, or failed, and its completion is called through `GetReward`. Shows
 * go out through `AdsManager`, while opening, closing and failed shows are heard directly from the
 * mediation. One stored completion serves the current request, so a new request replaces it.
 */
#include "sdk/ads/AdsService.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"
#include "engine/scene/SceneObject.h"
#include "flow/data/EconomicsData.h"
#include "flow/modes/GameController.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "outside/ads/AdMediation.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundService.h"
#include "sdk/VelkaroSdkCore.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/BannerLayout.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

using outside::AdError;
using outside::AdInfo;

const RemoteConfigsService& Remote() { return Shared<RemoteConfigsService>::Get(); }
UiService& Ui() { return Shared<UiService>::Get(); }
outside::AdMediation& Mediation() { return Shared<outside::AdMediation>::Get(); }

}  // namespace

// Needs the core, the save data, the remote configs and the HUD to be registered already, since it
// reads them all.
void AdsService::Init() {
  if (isInited) return;
  adsManager = AdsManager::Instance();
  adsManager->Initialize(VelkaroSdkCore::VelkaroSdkSettings(), [] {});

  // With at most 2 seconds of play time, both the banner and the interstitials wait for the
  // first-interstitial delay; otherwise each has its own.
  const bool isNewPlayer = Shared<SaveData>::Get().TotalPlayTime <= NewPlayerSeconds;
  adsBlockedTime = isNewPlayer ? Remote().FirstInterstitialShowDelay() : Remote().InterstitialShowDelay();
  bannerBlockedTime = isNewPlayer ? Remote().FirstInterstitialShowDelay() : Remote().BannerStart();

  ListenToRewarded();
  if (!IsBannedEnabled()) {
    LogInfo("[~ADS~] Hide banner");
    adsManager->DestroyBanner();
  }
  MakeRoomForBanner();
  isInited = true;
}

// Ending the scopes drops the mediation subscriptions, so a later `Init` does not leave two sets
// of handlers. A repeated call does nothing.
void AdsService::Shutdown() {
  if (!std::exchange(isInited, false)) return;
  whileInited.End();
  whileInterstitial.End();
  if (adsManager) adsManager->DestroyBanner();
}

void AdsService::OnFrame() {
  if (!isInited || isInterstitialInProgress) return;
  const GameMode mode = Shared<GameController>::Get().CurrentGameMode();
  // No timer moves without a running game mode, including the one that limits the wait for a
  // rewarded ad.
  if (mode == GameMode::None || mode == GameMode::Switching) return;

  UpdateBanner();
  // While a request waits for an ad, the frame time goes to its limit and the interstitial
  // countdown stands still.
  if (delayRewardShowCoroutine) {
    timeout += FrameTime();
  } else {
    adsBlockedTime -= FrameTime();
  }
}

void AdsService::UpdateGameState(bool isShow) {
  auto& sound = Shared<SoundService>::Get();
  auto& music = Shared<MusicService>::Get();
  Clock::Get().TimeScale = isShow ? 0 : 1;
  // The player's own settings are asked again on the way back, so sound that was switched off
  // stays off after an ad.
  sound.SetVolumeEnabled(!isShow && sound.IsSoundsOn());
  music.SetVolumeEnabled(!isShow && music.IsMusicOn());
}

// The banner

bool AdsService::IsBannedEnabled() const { return Remote().BannerStart() > 0; }

void AdsService::MakeRoomForBanner() {
  // `AddOffset` changes a layout relative to its present size or position, so a second pass would
  // shift it twice. The list outlives `Shutdown` to prevent that.
  if (!bannerLayouts.empty()) return;
  const SceneObject& hud = Shared<HudService>::Get().Object();
  for (BannerLayout* layout : hud.FindAllInChildren<BannerLayout>(Inactive::Include)) {
    bannerLayouts.emplace_back(layout);
    layout->AddOffset();
  }
}

void AdsService::UpdateBanner() {
  if (wasBannerShown || !IsBannedEnabled()) return;
  // Counts down only until the banner has been shown once. With a delay of 5, it appears in the
  // frame that completes 5 seconds of counted time.
  bannerBlockedTime -= FrameTime();
  if (bannerBlockedTime > 0) return;
  LogInfo("[~ADS~] Show banner");
  adsManager->ShowBanner();
  wasBannerShown = true;
}

// Rewarded ads

bool AdsService::IsRewardAdsAvailable() const { return adsManager && adsManager->IsRewardedLoaded(); }

void AdsService::ListenToRewarded() {
  // Closing does not say whether the reward was earned, so the completion gets false here. The
  // true comes separately, through `OnRewardEarned`.
  const auto resume = [this] {
    GetReward(false);
    UpdateGameState(false);
  };
  outside::FullScreenAdEvents& events = Mediation().RewardedVideo;
  events.Opened.Subscribe(whileInited, [this](const AdInfo&) { UpdateGameState(true); });
  events.Closed.Subscribe(whileInited, [resume] {
    LogInfo("[~ADS~] Rewarded closed");
    resume();
  });
  events.ShowFailed.Subscribe(whileInited, [resume](const AdError& error, const AdInfo& info) {
    LogWarning("Rewarded ad show failed: {}. Ad info: {}", error.ToString(), info.ToString());
    resume();
  });
}

void AdsService::ShowRewarded(const std::string& adPlacement, const Trackable& owner, Completion onComplete,
                              RewardedOptions options) {
  // Leaves the waiting request's completion and owner in place, which the assignments below would
  // overwrite.
  if (delayRewardShowCoroutine) return;
  rewardAdsComplete = std::move(onComplete);
  rewardOwner = owner.Life();

  // The order sets the priority: a player with a ticket spends it even when an ad is loaded,
  // unless the options forbid tickets.
  if (options.CanUseTickets && Shared<RuntimeData>::Get().GetResourceValue(ResourceType::Ticket) > 0) {
    StartRoutine(SpendTicket());
  } else if (IsRewardAdsAvailable()) {
    ShowLoadedRewarded(adPlacement);
  } else if (options.WithDelay) {
    delayRewardShowCoroutine = StartRoutine(WaitForRewarded(adPlacement, options.IsNeedLockTouches));
  } else {
    OnRewardedVideoFailed.Raise();
  }
}

Routine AdsService::SpendTicket() {
  Ui().DisableInput(this);
  co_await Seconds(TicketSeconds);
  // The count is checked again when the ticket is taken. If the last one went during the half
  // second, the completion should get the failed result, not a reward.
  GetReward(Shared<RuntimeData>::Get().TryDecrementResourceValue(ResourceType::Ticket, 1));
  OnTicketRequestFinished.Raise();
}

Routine AdsService::WaitForRewarded(std::string adPlacement, bool isNeedLockTouches) {
  if (isNeedLockTouches) Ui().DisableInput(this);
  timeout = 0;
  // Ends as soon as an ad is loaded, or once `OnFrame` has added up 4 seconds in `timeout`.
  co_await Until([this] { return IsRewardAdsAvailable() || timeout >= MaxWaitSeconds; });
  // Input stays off while the ad opens; `GetReward` turns it on again when the ad closes, fails or
  // pays out.
  if (IsRewardAdsAvailable()) co_return ShowLoadedRewarded(adPlacement);
  OnRewardedVideoFailed.Raise();
  Ui().EnableInput(this);
}

void AdsService::ShowLoadedRewarded(const std::string& adPlacement) {
  // The reward may be reported on any thread.
  adsManager->ShowReward(adPlacement,
                         [this, life = Life()] { Tasks::Get().Post(life, [this] { OnRewardEarned(); }); });
}

void AdsService::OnRewardEarned() {
  // Counted before the completion runs, so a completion that reads the save data sees this ad
  // included.
  ++Shared<SaveData>::Get().RewardAdsCount;
  SendAdsEvent();
  GetReward(true);
  OnRewardVideoFinished.Raise();
}

void AdsService::GetReward(bool isReceived) {
  Ui().EnableInput(this);
  // Any reward, whether from an ad or a ticket, restarts the interstitial delay, so an
  // interstitial does not follow right behind it.
  if (isReceived) BlockInterstitial();
  // A copy, since the completion may make the next request.
  if (const Completion complete = rewardAdsComplete; complete && rewardOwner.IsValid()) complete(isReceived);
}

// Interstitials

bool AdsService::CanShowInterstitial() const {
  // `isInited` is tested first because `adsManager` is not set before `Init`.
  return isInited && adsBlockedTime <= 0 && adsManager->IsInterstitialLoaded();
}

void AdsService::ShowInterstitial() {
  if (!CanShowInterstitial()) return;
  // The handlers are attached before the show is requested, so none of its events is missed. They
  // belong to this one show and are dropped in `EndInterstitial`; otherwise each show would add
  // another set.
  outside::FullScreenAdEvents& events = Mediation().Interstitial;
  events.Opened.Subscribe(whileInterstitial, [this](const AdInfo&) {
    LogInfo("[~ADS~] Inter show Succeeded");
    isInterstitialInProgress = true;
    UpdateGameState(true);
  });
  events.Closed.Subscribe(whileInterstitial, [this] {
    LogInfo("[~ADS~] Inter closed");
    // Restarts the delay set at the request, so the full time is counted from the closing of the
    // ad.
    BlockInterstitial();
    EndInterstitial();
  });
  events.ShowFailed.Subscribe(whileInterstitial, [this](const AdError& error, const AdInfo& info) {
    LogWarning("Inter ad show failed: {}. Ad info: {}", error.ToString(), info.ToString());
    const UiScreenType screen = Ui().CurrentScreenType();
    // Only the two interstitial screens are taken down; a different screen that is now active
    // stays.
    if (screen == UiScreenType::InterstitialShow || screen == UiScreenType::ManualInterstitialShow) {
      Ui().HideActiveScreen();
    }
    EndInterstitial();
  });
  adsManager->ShowInterstitial(AdPlacement::Gameplay);
  // Blocks at once, before the ad reports that it has opened, so a call in the next frame does not
  // request a second one.
  BlockInterstitial();
}

void AdsService::EndInterstitial() {
  whileInterstitial.End();
  isInterstitialInProgress = false;
  UpdateGameState(false);
}

void AdsService::BlockInterstitial() { adsBlockedTime = Remote().InterstitialShowDelay(); }

// Credits the gold first and then plays the icons, whose number is fixed at 10 whatever the
// amount.
void AdsService::AddInterstitialReward() {
  const BigDouble reward = Shared<EconomicsData>::Get().InterstitialMinValue;
  LogInfo("[~ADS~] Add interstitial reward: {}", reward);
  Shared<RuntimeData>::Get().IncrementResourceValue(ResourceType::Gold, reward);
  Shared<UiCollectCurrencyService>::Get().FakeFlyCurrency(ResourceType::Gold, InterstitialRewardIcons,
                                                          Shared<HudService>::Get().Object().Position());
}

}  // namespace game
