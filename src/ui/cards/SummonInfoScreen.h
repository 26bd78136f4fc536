#pragma once

#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// The summon level, and the chance of each rarity at it.
class SummonInfoScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, levelLabel, infoLabel)

  UiScreenType ScreenType() const override { return UiScreenType::SummonInfo; }
  float Show() override;

 private:
  void OnEnable() override;

  Ref<Button> closeButton;
  Ref<Label> levelLabel;
  Ref<Label> infoLabel;
};

}  // namespace game
