/*
 * A widget whose visibility and clock both come from the first entity with `X2Profit` and
 * `Active`.
 */
#pragma once

#include "core/entities/Filter.h"
#include "ui/offers/OfferItemHud.h"

namespace engine {
class Label;
}

namespace game {

struct Active;
struct X2Profit;

class X2ProfitOfferItemHud final : public OfferItemHud {
 public:
  STORED_FIELDS_EXTENDING(OfferItemHud, timerLabel)

  std::string_view ProductId() const override { return "profit"; }
  // True while no effect runs, which makes the column leave the widget out.
  bool IsOfferBuy() const override { return runningEffects->IsEmpty(); }
  void Init() override;
  void UpdateView() override;

 private:
  static constexpr const char* ProfitText = "Profit";

  Ref<Label> timerLabel;
  Filter<X2Profit, Active> runningEffects;
};

}  // namespace game
