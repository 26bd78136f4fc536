#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/data/HudElementType.h"
#include "sdk/ads/AdPlacement.h"

namespace game {

class AdsManager;
class BannerLayout;

struct RewardedOptions {
  /// Input is off while the request waits for an ad.
  bool IsNeedLockTouches = true;
  /// A ticket is spent in place of the ad, if there is one.
  bool CanUseTickets = true;
  /// Without a loaded ad, the request waits a few seconds for one.
  bool WithDelay = true;
};

/// The game's rules for ads: when each kind may show, tickets in place of ads, and the pause around them.
class AdsService final : public Component {
 public:
  using Completion = std::function<void(bool isReceived)>;

  /// Does nothing while initialised.
  void Init();
  void Shutdown();
  bool IsInited() const { return isInited; }

  /// `onComplete` is called with false when the ad closes or fails, and with true when the reward arrives:
  /// one request may get both, in either order. It is not called when no ad is found, once `owner` has ended,
  /// or while an earlier request still waits for an ad.
  void ShowRewarded(const std::string& adPlacement, const Trackable& owner, Completion onComplete,
                    RewardedOptions options = {});
  /// Ends the rewarded request.
  void GetReward(bool isReceived);
  bool IsRewardAdsAvailable() const;
  /// A request waits for an ad, and another would be dropped.
  bool IsWaitingForRewarded() const { return static_cast<bool>(delayRewardShowCoroutine); }

  /// Does nothing unless `CanShowInterstitial`.
  void ShowInterstitial();
  bool CanShowInterstitial() const;
  void AddInterstitialReward();

  bool IsBannedEnabled() const;

  /// Stops time and sound for an ad, or restores them.
  void UpdateGameState(bool isShow);

  /// A request has found no ad.
  Event<> OnRewardedVideoFailed;
  /// The reward of a watched ad has been granted.
  Event<> OnRewardVideoFinished;
  /// A request that was to be paid with a ticket is over. No ad event tells of it.
  Event<> OnTicketRequestFinished;

 private:
  static constexpr float TicketSeconds = 0.5f;
  static constexpr float MaxWaitSeconds = 4;
  static constexpr float NewPlayerSeconds = 2;
  static constexpr int InterstitialRewardIcons = 10;

  void OnFrame() override;

  void ListenToRewarded();
  void MakeRoomForBanner();
  void UpdateBanner();
  void ShowLoadedRewarded(const std::string& adPlacement);
  void OnRewardEarned();
  /// Where a watched ad would be reported; `ImpressionAchivements` already does that.
  void SendAdsEvent() {}
  Routine SpendTicket();
  Routine WaitForRewarded(std::string adPlacement, bool isNeedLockTouches);
  void EndInterstitial();
  void BlockInterstitial();

  Ref<AdsManager> adsManager;
  Scope whileInited;
  Scope whileInterstitial;
  Completion rewardAdsComplete;
  Ticket rewardOwner;
  RoutineHandle delayRewardShowCoroutine;
  /// In seconds of game time.
  float adsBlockedTime = 0;
  float bannerBlockedTime = 0;
  float timeout = 0;
  bool isInited = false;
  bool isInterstitialInProgress = false;
  bool wasBannerShown = false;
  /// Those that have made room.
  std::vector<Ref<BannerLayout>> bannerLayouts;

  // Tuning that no rule consults.
  float adsBlockedDuringPopupTime = 0;
  Scope adsInputBlocker;
  std::set<HudElementType> interShowOverSet{HudElementType::Upgrades};
  std::set<int> adsCountCheckSet{2, 3, 4, 5, 7, 10, 15, 20, 25, 30};
};

}  // namespace game
