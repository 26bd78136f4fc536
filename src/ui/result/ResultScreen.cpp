/*
 * Runs the offer to multiply the battle's gold for an ad. Show starts the arrow and fades the skip
 * button in after a delay; a click on multiply stops the arrow, waits a moment and asks for a
 * rewarded ad. OnAdComplete ends the offer with or without the reward, while a failed video leaves
 * it open for another try. Clicks are bound to the time the screen is shown, the failure handler
 * to the search for an ad, and the reward callback lasts until it pays, or until the next Show or
 * Shutdown.
 */
#include "ui/result/ResultScreen.h"

#include "core/entities/EntityExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/AmountTexts.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/bars/MultiplyBar.h"

namespace game {
namespace {

BigDouble GoldCollected() { return Shared<RuntimeData>::Get().GetResourceValue(ResourceType::GoldCollected); }

}  // namespace

void ResultScreen::Init() {
  UiScreenWithAnimation::Init();
  multiplyBar->Init();
}

void ResultScreen::Shutdown() {
  multiplyBar->Shutdown();
  showNoThanksButtonTween.CompleteAndKill();
  tapToContinueTween.CompleteAndKill();
  multiplySequence.Kill();  // Completing it would ask for an ad.
  whileSeekingAd.End();
  untilRewarded.End();
  closeButton->IsInteractable = multiplyButton->IsInteractable = false;
  UiScreenWithAnimation::Shutdown();
}

float ResultScreen::Show() {
  const float duration = UiScreenWithAnimation::Show();
  multiplyButton->Clicked.Subscribe(whileShown, [this] { MultiplyButton_OnClick(); });
  OnClick(whileShown, *closeButton, [this] { SkipButton_OnClick(); });
  OnClick(whileShown, *tapToContinueButton, [this] { CloseButton_OnClick(); });
  // Drops a reward still awaited from an earlier showing, which would otherwise multiply the gold
  // of this battle.
  untilRewarded.End();

  SetOffering(true);
  tapToContinueTween.Kill();
  tapToContinueCanvas->Alpha = 0;
  rewardLabel->SetText(AmountText(ResourceType::Gold, GoldCollected()));
  rewardMultiplyLabel->SetText("");
  multiplyBar->LaunchArrow();

  noThanksCanvas->Alpha = 0;
  closeButton->SetEnabled(false);
  // Counted from the end of the show animation: if that takes 0.5 s, the fade starts at 3.5 s and
  // the button answers from 3.75 s.
  StartShowNoThanksButtonTween(duration + NoThanksDelay);
  SoundHelper::PlayUiSound(SoundId::UiCardIntro);
  return duration;
}

float ResultScreen::Hide() {
  whileShown.End();
  showNoThanksButtonTween.CompleteAndKill();
  return UiScreenWithAnimation::Hide();
}

void ResultScreen::OnFrame() { multiplyBar->CustomUpdate(); }

// Switches between the two phases of the screen: either the bar with its two buttons takes input,
// or the tap-to-continue area does, never both.
void ResultScreen::SetOffering(bool isOffering) {
  for (Button* button : {&*closeButton, &*multiplyButton}) {
    button->Object().SetActive(isOffering);
    button->IsInteractable = isOffering;
  }
  multiplyBar->Object().SetActive(isOffering);
  tapToContinueCanvas->IsInteractable = tapToContinueCanvas->BlocksTouches = !isOffering;
}

void ResultScreen::StartShowNoThanksButtonTween(float delay) {
  showNoThanksButtonTween.Kill();
  showNoThanksButtonTween =
      TweenAlpha(*noThanksCanvas, NoThanksAlpha, FadeSeconds).Delayed(delay).OnComplete(*this, [this] {
        closeButton->SetEnabled(true);
      });
}

void ResultScreen::MultiplyButton_OnClick() {
  Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::TryGetResultReward);
  // Killed rather than completed, since completing it would enable the skip button while the ad is
  // being sought.
  showNoThanksButtonTween.Kill();
  multiplySequence.Kill();
  // The bar serves as the owner of this block, because UiService uses the screen itself as owner
  // for its animations and would lift a block held under that address.
  Shared<UiService>::Get().DisableInput(multiplyBar.Get());
  const float multiplier = multiplyBar->StopArrow(true);
  multiplySequence = CallAfter(*this, SecondsBeforeAd, [this, multiplier] { RequestAd(multiplier); });
}

void ResultScreen::RequestAd(float multiplier) {
  AdsService& ads = Shared<AdsService>::Get();
  ads.OnRewardedVideoFailed.Subscribe(whileSeekingAd, [this] { AdsService_OnRewardVideoFailed(); });
  ads.ShowRewarded(AdPlacement::ResultMultiplier, untilRewarded,
                   [this, multiplier](bool isReceived) { OnAdComplete(isReceived, multiplier); });
}

void ResultScreen::OnAdComplete(bool isReceived, float multiplier) {
  // Ends the failure handler first, so that a late failure cannot reopen an offer that is already
  // settled.
  whileSeekingAd.End();
  if (isReceived) {
    untilRewarded.End();
    Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::ResultRewardClaim);
    Shared<RuntimeData>::Get().ChangeResourceValue(ResourceType::GoldCollected, GoldCollected() * multiplier);
    // The ad has been paid for, so the multiplied gold is what a quit or a kill from now on keeps.
    Post(SaveProgressRequest{});
    UpdateRewardMultiplyLabel(multiplier);
  }
  Shared<UiService>::Get().EnableInput(multiplyBar.Get());
  SetOffering(false);
  tapToContinueTween.Kill();
  tapToContinueTween = TweenAlpha(*tapToContinueCanvas, 1, FadeSeconds).Delayed(TapToContinueDelay);
}

void ResultScreen::UpdateRewardMultiplyLabel(float multiplier) {
  // Rounds to one decimal, and the format drops a trailing zero: 2.34 becomes 23.4, then 23, and
  // shows as x2.3, while 2.0 shows as x2.
  rewardMultiplyLabel->SetText(fmt::format("x{:g}", std::round(multiplier * 10) / 10));
}

/// The arrow stays where it stopped, so that another try offers the same multiplier.
void ResultScreen::AdsService_OnRewardVideoFailed() {
  whileSeekingAd.End();
  Shared<UiService>::Get().EnableInput(multiplyBar.Get());
  StartShowNoThanksButtonTween(0);
}

void ResultScreen::SkipButton_OnClick() {
  Shared<GameAnalyticsService>::Get().SendEvent(AnalyticKeys::ResultRewardSkip);
  CloseButton_OnClick();
}

void ResultScreen::CloseButton_OnClick() {
  // This calls Hide, which ends the click subscriptions, so a second tap during the hide animation
  // does not ask for another interstitial.
  Shared<UiService>::Get().HideActiveScreen();
  Shared<AdsService>::Get().ShowInterstitial();
}

}  // namespace game
