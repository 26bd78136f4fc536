/*
 * Shows the widget while a profit effect runs, with the time left on its label.
 */
#include "ui/offers/X2ProfitOfferItemHud.h"

#include "economy/offers/Offers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/widgets/AmountTexts.h"

namespace game {

void X2ProfitOfferItemHud::Init() { timerLabel->SetText(ProfitText); }

void X2ProfitOfferItemHud::UpdateView() {
  Object().SetActive(!IsOfferBuy());
  if (IsOfferBuy()) return;
  const float timeLeft = GetComponent<X2Profit>(runningEffects->First()).TimeLeft;
  // An effect without time left still shows, with the fixed text instead of a clock.
  timerLabel->SetText(timeLeft > 0 ? ToClockFormat(timeLeft) : ProfitText);
}

}  // namespace game
