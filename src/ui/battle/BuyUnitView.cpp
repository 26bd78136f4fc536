/*
 * Fills a unit button from the runtime unit at its index and switches it between affordable and
 * too dear. Init has to run first, because it saves the price text's colour that Enable restores
 * after Disable has replaced it. A press is only reported through OnPress; paying is left to the
 * subscriber.
 */
#include "ui/battle/BuyUnitView.h"

#include "battle/units/UnitData.h"
#include "battle/units/UnitsSettingsData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"
#include "flow/state/RuntimeData.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {

void BuyUnitView::Init(int index) {
  unitIndex = index;
  defaultTextColor = unitPriceLabel->Color;

  const CurrentUnitData& unit = Shared<RuntimeData>::Get().CurrentUnits().at(index);
  iconBackground->Sprite = Shared<UnitsSettingsData>::Get().UnitIconBackgrounds[unit.UnitData->UnitType];
  icon->Sprite = unit.UnitData->Icon;
  unitPriceLabel->SetText(unit.BuyPrice.ToString());
  price = unit.BuyPrice.Amount;
  // The bar counts in whole numbers, so a price of 12.7 gives 12, and the price must fit an int.
  progressBar->Init(static_cast<int>(price.ToDouble()));
  progressBar->UpdateProgress(0, 0);

  buyUnitButton->Object().Name = fmt::format("Buy{}", unit.UnitData->UnitType);
  buyUnitButton->Clicked.Subscribe(*this, [this] { BuyUnitButton_OnClick(); });
}

void BuyUnitView::Enable() {
  buyUnitButton->IsInteractable = true;
  iconBackground->Color = icon->Color = Color::White;
  unitPriceLabel->Color = defaultTextColor;
  progressBar->UpdateProgress(0, 0);
}

void BuyUnitView::Disable() {
  const BattleUiData& colors = Shared<UiData>::Get().BattleUiData;
  buyUnitButton->IsInteractable = false;
  iconBackground->Color = icon->Color = colors.DisabledIconColor;
  unitPriceLabel->Color = colors.DisabledTextColor;
}

void BuyUnitView::UpdateProgress(BigDouble currentValue, float fillAmount) {
  progressBar->UpdateProgress(static_cast<int>(currentValue.ToDouble()), fillAmount);
}

// Only the button object is hidden, so the interactable state and the colours are kept apart from
// the lock.
void BuyUnitView::SetLocked(bool isLocked) {
  lockedView->SetActive(isLocked);
  buyUnitButton->Object().SetActive(!isLocked);
}

}  // namespace game
