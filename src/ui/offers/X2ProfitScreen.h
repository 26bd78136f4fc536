/*
 * Declares the screen for the profit effect, which holds no time of its own: each update reads it
 * from the first entity in `runningEffects`.
 */
#pragma once

#include "core/entities/Filter.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UIProgressBar;
struct Active;
struct X2Profit;

/// Shows the running double-profit effect, and lengthens it by a step for each ad.
class X2ProfitScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, uiProgressBar, timerLabel, closeButton, adsButton,
                          gemsButton, gemsLabel)

  UiScreenType ScreenType() const override { return UiScreenType::X2Profit; }
  float Show() override;
  float Hide() override;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void UpdateView(bool isImmediately);
  void RequestAd();
  void AddStep();

  Ref<UIProgressBar> uiProgressBar;
  Ref<Label> timerLabel;
  Ref<Label> gemsLabel;
  Ref<Button> closeButton;
  Ref<Button> adsButton;
  Ref<Button> gemsButton;
  Filter<X2Profit, Active> runningEffects;
  // Set by `Show` and cleared by `Hide`; `OnFrame` updates the view only while it is true.
  bool isShow = false;
};

}  // namespace game
