/*
 * Displays the time left of the running effect and adds a step to it after a rewarded ad.
 * `AddStep` writes only to the component, and the label and bar pick the new time up in the next
 * `OnFrame`. It lengthens an effect that exists and never creates one.
 */
#include "ui/offers/X2ProfitScreen.h"

#include "economy/offers/Offers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/data/EconomicsData.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {
namespace {

const X2ProfitData& X2ProfitTuning() { return Shared<EconomicsData>::Get().X2Profit; }

}  // namespace

float X2ProfitScreen::Show() {
  isShow = true;
  gemsLabel->SetText(
      fmt::format("<sprite index={}> {}", SpriteIndexOf(ResourceType::Gem), X2ProfitTuning().GemsPrice));
  UpdateView(true);
  return UiScreenWithAnimation::Show();
}

float X2ProfitScreen::Hide() {
  // Cleared before the base class starts to hide, so the time and bar stand still from here on.
  isShow = false;
  return UiScreenWithAnimation::Hide();
}

void X2ProfitScreen::OnEnable() {
  OnClick(WhileRunning(), *adsButton, [this] { RequestAd(); });
  CloseScreenOnClick(WhileRunning(), *closeButton);
}

void X2ProfitScreen::OnFrame() {
  if (isShow) UpdateView(false);
}

void X2ProfitScreen::UpdateView(bool isImmediately) {
  const float timeLeft =
      runningEffects->IsEmpty() ? 0 : GetComponent<X2Profit>(runningEffects->First()).TimeLeft;
  timerLabel->SetText(ToClockFormat(timeLeft));
  uiProgressBar->UpdateFill(timeLeft / X2ProfitTuning().MaxTimeInSeconds(), isImmediately);
}

void X2ProfitScreen::RequestAd() {
  Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::TryGetX2ProfitAds);
  Shared<AdsService>::Get().ShowRewarded(AdPlacement::OfflineReward, CurrentWorld(), [this](bool isReceived) {
    if (isReceived) AddStep();
  });
}

void X2ProfitScreen::AddStep() {
  Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::GetX2ProfitAds);
  if (runningEffects->IsEmpty()) return;
  // A reference, so that the assignment below changes the component itself.
  float& timeLeft = GetComponent<X2Profit>(runningEffects->First()).TimeLeft;
  // The cap limits what ads can pile up: with a maximum of 60 minutes and a step of 30, 50 minutes
  // become 60, not 80.
  timeLeft =
      std::clamp(timeLeft + X2ProfitTuning().StepTimeInSeconds(), 0.0f, X2ProfitTuning().MaxTimeInSeconds());
}

}  // namespace game
