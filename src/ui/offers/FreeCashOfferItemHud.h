/*
 * Declares the free cash widget, which extends the timed offer's view with a multiplier badge.
 */
#pragma once

#include "ui/offers/BaseOfferItemHud.h"

namespace game {

class FreeCashOfferItemHud final : public BaseOfferItemHud<FreeCash> {
 public:
  STORED_FIELDS_EXTENDING(BaseOfferItemHud<FreeCash>, notificator, notificatorLabel)

  std::string_view ProductId() const override { return "free_cash"; }
  void UpdateView() override;

 private:
  // Empty, so the widget shows no caption while the offer is active.
  std::string_view ActiveText() const override { return {}; }

  Ref<SceneObject> notificator;
  Ref<Label> notificatorLabel;
  // Starts unlike any multiplier from 0 up, so the first waiting offer sets the badge.
  int lastMultiplier = -1;
};

}  // namespace game
