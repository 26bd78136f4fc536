#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class AlphaGroup;
class Button;
class Label;
}  // namespace engine

namespace game {

class MultiplyBar;

/// Offers to multiply the battle's gold for an ad. It changes `GoldCollected` in place; the level flow
/// credits that once the screen has closed.
class ResultScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, multiplyButton, tapToContinueButton,
                          multiplyBar, noThanksCanvas, tapToContinueCanvas, rewardLabel, rewardMultiplyLabel)

  UiScreenType ScreenType() const override { return UiScreenType::Result; }
  void Init() override;
  void Shutdown() override;
  float Show() override;
  float Hide() override;

 private:
  static constexpr float NoThanksDelay = 3;
  static constexpr float NoThanksAlpha = 0.7f;
  static constexpr float TapToContinueDelay = 0.1f;
  static constexpr float FadeSeconds = 0.25f;
  static constexpr float SecondsBeforeAd = 1;

  void OnFrame() override;

  void SetOffering(bool isOffering);
  void StartShowNoThanksButtonTween(float delay);
  void UpdateRewardMultiplyLabel(float multiplier);
  void MultiplyButton_OnClick();
  void RequestAd(float multiplier);
  void OnAdComplete(bool isReceived, float multiplier);
  void AdsService_OnRewardVideoFailed();
  void SkipButton_OnClick();
  void CloseButton_OnClick();

  Ref<Button> closeButton;
  Ref<Button> multiplyButton;
  Ref<Button> tapToContinueButton;
  Ref<MultiplyBar> multiplyBar;
  Ref<AlphaGroup> noThanksCanvas;
  Ref<AlphaGroup> tapToContinueCanvas;
  Ref<Label> rewardLabel;
  Ref<Label> rewardMultiplyLabel;

  Tween showNoThanksButtonTween;
  Tween tapToContinueTween;
  Tween multiplySequence;
  Scope whileShown;
  Scope whileSeekingAd;
  /// Outlasts `whileShown`, as a reward may arrive just after the screen has closed.
  Scope untilRewarded;
};

}  // namespace game
