/*
 * Shows the gold of the first `OfflineReward` and pays it out once. The close button leads
 * straight to `PayOut` with a factor of 1, while the ad button gets there through `RequestAd` and
 * its callback. `PayOut` disposes of the reward entity, so that entity is the only record of
 * whether something is still owed.
 */
#include "ui/offers/OfflineRewardScreen.h"

#include "core/IdleGameFormat.h"
#include "economy/offers/Offers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/Bindings.h"

namespace game {

float OfflineRewardScreen::Show() {
  const BigDouble reward = GetComponent<OfflineReward>(rewards->First()).RewardValue;
  rewardLabel->SetText(
      fmt::format("<sprite={}> +{}", SpriteIndexOf(ResourceType::Gold), ToIdleGameFormat(reward)));
  adsButtonLabel->SetText(fmt::format("Get x{}", offlineRewardAdsMultiplier));
  return UiScreenWithAnimation::Show();
}

void OfflineRewardScreen::OnEnable() {
  OnClick(WhileRunning(), *adsButton, [this] { RequestAd(); });
  OnClick(WhileRunning(), *closeButton, [this] { PayOut(1, AnalyticKeys::SkipOfflineReward); });
}

void OfflineRewardScreen::OfferButton_OnClick() { SoundHelper::PlayUiSound(SoundId::UiButtonDoubleClick); }

void OfflineRewardScreen::RequestAd() {
  Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::TryGetOfflineReward);
  // An ad that is not received leaves the reward and the screen as they are, so the player can
  // still close it for the plain amount.
  Shared<AdsService>::Get().ShowRewarded(AdPlacement::OfflineReward, CurrentWorld(), [this](bool isReceived) {
    if (isReceived) PayOut(offlineRewardAdsMultiplier, AnalyticKeys::GetOfflineReward);
  });
}

void OfflineRewardScreen::PayOut(int multiplier, const char* eventName) {
  // With no reward left, nothing is added and only the screen is hidden.
  if (!rewards->IsEmpty()) {
    // Copied by value, because the next line disposes of the entity that holds it.
    const BigDouble reward = GetComponent<OfflineReward>(rewards->First()).RewardValue;
    Dispose(rewards->First());
    Shared<RuntimeData>::Get().IncrementResourceValue(ResourceType::Gold, reward * multiplier);
    Shared<SaveData>::Get().LastSessionTimeUtc.reset();
    Shared<GameAnalyticsService>::Get().SendEvent(eventName);
  }
  Shared<UiService>::Get().HideActiveScreen();
}

}  // namespace game
