/*
 * Joins the food view and the unit buttons into one panel by passing each stage of its life on to
 * both. Landed food goes straight into the runtime data, and the views pick up the new stock on
 * their next Run.
 */
#include "ui/battle/BattlePanelHudElement.h"

#include "flow/state/RuntimeData.h"
#include "ui/battle/BuyUnitsView.h"
#include "ui/battle/ResourceGeneratorView.h"

namespace game {

void BattlePanelHudElement::Init() {
  HudElement::Init();
  resourceGeneratorView->Init(WhileInited());
  buyUnitsView->Init(WhileInited());
}

void BattlePanelHudElement::Shutdown() {
  // The children are shut down before the base, as Init set them up after it.
  resourceGeneratorView->Shutdown();
  buyUnitsView->Shutdown();
  HudElement::Shutdown();
}

void BattlePanelHudElement::Show() {
  HudElement::Show();
  buyUnitsView->UpdateView();
  resourceGeneratorView->UpdateView();
}

void BattlePanelHudElement::Run() {
  resourceGeneratorView->Run();
  buyUnitsView->Run();
}

Button* BattlePanelHudElement::TryGetUnitButton(UnitType unitType) const {
  return buyUnitsView->FindBuyUnitButton(unitType);
}

SceneObject& BattlePanelHudElement::FlyTransform() const { return resourceGeneratorView->IconTransform(); }

void BattlePanelHudElement::ManualUpdate(BigDouble additionalValue) {
  runtimeData->IncrementResourceValue(ResourceType::Food, additionalValue);
}

}  // namespace game
