#pragma once

#include "core/entities/Filter.h"
#include "ui/screens/UiScreen.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

struct FreeCash;

/// Offers the first `FreeCash` for an ad, and marks it as accepted or declined.
class FreeCashScreen final : public UiScreenWithAnimation {
 public:
  STORED_FIELDS_EXTENDING(UiScreenWithAnimation, closeButton, getButton, costLabel)

  UiScreenType ScreenType() const override { return UiScreenType::FreeCash; }
  float Show() override;

 private:
  void OnEnable() override;
  void RequestAd();
  void Claim();
  void Decline();
  void Report(const char* eventName) const;

  Ref<Button> closeButton;
  Ref<Button> getButton;
  Ref<Label> costLabel;
  Filter<FreeCash> offers;
  int multiplier = 0;
};

}  // namespace game
