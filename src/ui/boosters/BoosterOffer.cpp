/*
 * Reports the try, then shows a rewarded ad whose callback reports the claim and accepts a
 * booster.
 */
#include "ui/boosters/BoosterOffer.h"

#include "economy/boosters/Boosters.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game {

void RequestBooster(const FilterHandle& boosters, const char* tryKey, const char* claimKey) {
  Shared<GameAnalyticsService>::Get().SendEvent(tryKey);
  // The filter is held by reference and read only on the reward, so the booster is picked then,
  // not at the click.
  const auto onComplete = [&boosters, claimKey](bool isReceived) {
    if (!isReceived) return;
    Shared<GameAnalyticsService>::Get().SendEvent(claimKey);
    AcceptFirst(*boosters);
  };
  Shared<AdsService>::Get().ShowRewarded(AdPlacement::Booster, CurrentWorld(), onComplete,
                                         {.IsNeedLockTouches = false, .WithDelay = false});
}

}  // namespace game
