#pragma once

#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// Shows what a won fight pays.
class DungeonResultScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, rewardLabel, closeButton)

  UiScreenType ScreenType() const override { return UiScreenType::DungeonResult; }
  float Show() override;

 private:
  void OnEnable() override;

  Ref<Label> rewardLabel;
  Ref<Button> closeButton;
};

}  // namespace game
