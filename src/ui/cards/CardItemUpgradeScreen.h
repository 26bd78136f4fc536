#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class ParticleEffect;
}  // namespace engine

namespace game {

class CardParamView;
class OpenedCardItemView;

/// Celebrates the level that the selected card has just gained: the spent copies run out of its bar.
class CardItemUpgradeScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, cardItemView, paramsView, upgradeVfx)

  UiScreenType ScreenType() const override { return UiScreenType::CardItemUpdate; }
  float Show() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// At the show animation's event of this name.
  void UpdateProgressBar();
  void OnBarDrained();

  Ref<Button> closeButton;
  Ref<OpenedCardItemView> cardItemView;
  std::vector<Ref<CardParamView>> paramsView;
  Ref<ParticleEffect> upgradeVfx;
  Tween drainSequence;
};

}  // namespace game
