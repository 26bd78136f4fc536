#pragma once

#include "ui/screens/UiScreen.h"

namespace engine {
class Label;
}

namespace game {

/// Announces an ad break and the gold it brings.
class InterstitialShowScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, rewardLabel)

  UiScreenType ScreenType() const override { return UiScreenType::InterstitialShow; }
  float Show() override;

 private:
  Ref<Label> rewardLabel;
};

}  // namespace game
