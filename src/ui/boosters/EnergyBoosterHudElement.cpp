/*
 * Shows the amount of the first energy booster in the filter, and on a click passes the filter to
 * RequestBooster.
 */
#include "ui/boosters/EnergyBoosterHudElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "ui/boosters/BoosterOffer.h"

namespace game {

void EnergyBoosterHudElement::Init() {
  HudElement::Init();
  button->Clicked.Subscribe(WhileInited(), [this] { Button_OnClick(); });
}

void EnergyBoosterHudElement::Button_OnClick() const {
  RequestBooster(energyBoostersFilter, AnalyticKeys::TryGetEnergyBoost, AnalyticKeys::EnergyBoostClaim);
}

void EnergyBoosterHudElement::Show() {
  HudElement::Show();
  // With no booster there is no first entity to read, so the label keeps its last text.
  if (energyBoostersFilter->IsEmpty()) return;
  energyLabel->SetText(std::to_string(GetComponent<EnergyBooster>(energyBoostersFilter->First()).Amount));
}

}  // namespace game
