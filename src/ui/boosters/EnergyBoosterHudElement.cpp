#include "ui/boosters/EnergyBoosterHudElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "ui/boosters/BoosterOffer.h"

namespace game {

void EnergyBoosterHudElement::Init() {
  HudElement::Init();
  button->Clicked.Subscribe(WhileInited(), [this] {
    // The button can still be hit while it slides away.
    if (IsShown()) RequestBooster(boosters, AnalyticKeys::TryGetEnergyBoost, AnalyticKeys::EnergyBoostClaim);
  });
}

void EnergyBoosterHudElement::Show() {
  HudElement::Show();
  if (boosters->IsEmpty()) return;
  energyLabel->SetText(std::to_string(GetComponent<EnergyBooster>(boosters->First()).Amount));
}

}  // namespace game
