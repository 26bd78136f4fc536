#pragma once

#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// What all the opened cards add up to, effect by effect.
class TotalCardsEffectsScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, infoLabel)

  UiScreenType ScreenType() const override { return UiScreenType::TotalCardsEffects; }
  float Show() override;

 private:
  void OnEnable() override;

  Ref<Button> closeButton;
  Ref<Label> infoLabel;
};

}  // namespace game
