/*
 * Presents the free cash offer and settles it in one of two ways. `Show` reads the first offer,
 * and the buttons lead either through a rewarded ad to `Claim` or straight to `Decline`. Both
 * endings report an event and close the screen.
 */
#include "ui/offers/FreeCashScreen.h"

#include "core/IdleGameFormat.h"
#include "economy/boosters/Boosters.h"
#include "economy/offers/Offers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/sound/SoundHelper.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

float FreeCashScreen::Show() {
  // Needs an offer in the filter, so the screen must be opened only while there is one.
  const FreeCash& offer = GetComponent<FreeCash>(offers->First());
  // Kept as a copy, because the reports still need it after the offer has been accepted or has
  // gone.
  multiplier = offer.Multiplier;
  costLabel->SetText(fmt::format("<sprite index={}> {}", SpriteIndexOf(ResourceType::Gold),
                                 ToIdleGameFormat(offer.CurrentReward)));
  return UiScreenWithAnimation::Show();
}

void FreeCashScreen::OnEnable() {
  getButton->Clicked.Subscribe(WhileRunning(), [this] { RequestAd(); });
  closeButton->Clicked.Subscribe(WhileRunning(), [this] { Decline(); });
}

void FreeCashScreen::RequestAd() {
  Report(AnalyticKeys::TryGetFreeCash);
  Shared<AdsService>::Get().ShowRewarded(AdPlacement::FreeCash, CurrentWorld(), [this](bool isReceived) {
    // An ad that brings no reward leaves the offer untouched and the screen open, so the player
    // can try again or decline.
    if (isReceived) Claim();
  });
}

void FreeCashScreen::Claim() {
  SoundHelper::PlayUiSound(SoundId::CoinLightSmall);
  AcceptFirst(*offers);
  Report(AnalyticKeys::FreeCashClaim);
  Shared<UiService>::Get().HideActiveScreen();
}

void FreeCashScreen::Decline() {
  Report(AnalyticKeys::FreeCashSkip);
  // The offer may have run out while the screen was open. Then there is nothing to mark, and the
  // screen just closes.
  if (!offers->IsEmpty()) AddOrGetComponent<DeclineEvent>(offers->First());
  Shared<UiService>::Get().HideActiveScreen();
}

void FreeCashScreen::Report(const char* eventName) const {
  Shared<GameAnalyticsService>::Get().SendEvent(eventName, {{Params::Value, multiplier}});
}

}  // namespace game
