/*
 * Adds a badge with the multiplier to the free cash widget.
 */
#include "ui/offers/FreeCashOfferItemHud.h"

namespace game {

void FreeCashOfferItemHud::UpdateView() {
  BaseOfferItemHud::UpdateView();
  if (waitingOffers->IsEmpty()) return;
  const int multiplier = GetComponent<FreeCash>(waitingOffers->First()).Multiplier;
  // Stores the new multiplier and compares it with the old in one step, so the badge is touched
  // only on a change.
  if (std::exchange(lastMultiplier, multiplier) == multiplier) return;
  notificator->SetActive(multiplier != 1);
  notificatorLabel->SetText(fmt::format("x{}", multiplier));
}

}  // namespace game
