/*
 * Declares the screen where a fight is chosen and started. Its public UpdateView() redraws
 * everything from shared state, so the class keeps no copy of the keys or the fight.
 */
#pragma once

#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// Lets the player pick a fight and enter it, for a key or for an ad.
class EnterDungeonScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, difficultyLabel, rewardLabel, keysLabel,
                          previousDifficultyButton, nextDifficultyButton, enterButton, enterAdsButton,
                          closeButton, openInfoButton, closeInfoButton, infoView)

  UiScreenType ScreenType() const override { return UiScreenType::EnterDungeon; }
  void Init() override;
  void Shutdown() override;
  float Show() override;
  void UpdateView();

 private:
  void OnEnable() override;

  void ShowArrows();
  void EnterWithKey();
  void EnterWithAd();

  Ref<Label> difficultyLabel;
  Ref<Label> rewardLabel;
  Ref<Label> keysLabel;
  Ref<Button> previousDifficultyButton;
  Ref<Button> nextDifficultyButton;
  Ref<Button> enterButton;
  Ref<Button> enterAdsButton;
  Ref<Button> closeButton;
  Ref<Button> openInfoButton;
  Ref<Button> closeInfoButton;
  Ref<SceneObject> infoView;
  // Lasts from Init() to Shutdown(), longer than one showing. It holds the difficulty subscription
  // and is the scope given to the rewarded ad.
  Scope whileInited;
};

}  // namespace game
