/*
 * Init fills the entry from the unit's data, and SetLook repaints it whenever its state changes. A
 * click only raises OnPress with the stored era, type, team and price, so buying is left to the
 * subscriber.
 */
#include "ui/upgrades/UnlockUnitView.h"

#include "battle/units/EraUnitsData.h"
#include "battle/units/UnitsSettingsData.h"
#include "core/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/PriceLook.h"

namespace game {

void UnlockUnitView::Init(EraId era, game::UnitType type, TeamId team, const game::Price& unlockPrice) {
  eraId = era;
  unitType = type;
  teamId = team;
  price = unlockPrice;
  const UnitData& unit = Shared<EraUnitsData>::Get().Get(era, type, team);
  iconBackground->Sprite = Shared<UnitsSettingsData>::Get().UnitIconBackgrounds[type];
  icon->Sprite = unit.Icon;
  // The name is read from the unit's data again at each change of language, so that data must
  // outlive the subscription.
  const auto showName = [this, &unit] { unitNameLabel->SetText(Translate(unit.Name)); };
  KeepFresh(*this, showName, LocalizationSheets::Get().LanguageChanged);
  // A free kind's price names no resource, so it has no text.
  if (!price.IsEmpty()) unitPriceLabel->SetText(price.ToString());
  unlockUnitButton->Clicked.Subscribe(*this, [this] { BuyUnitButton_OnClick(); });
}

void UnlockUnitView::SetLook(bool isUnlocked, bool isWithinReach) {
  const Color dimmed = Shared<UiData>::Get().BattleUiData.DisabledIconColor;
  // The button and the bought view take turns: exactly one of them is active.
  unlockUnitButton->Object().SetActive(!isUnlocked);
  boughtView->SetActive(isUnlocked);
  ShowAffordable(*unlockUnitButton, *unitPriceLabel, isWithinReach);
  // The icon and the name follow different conditions: a locked unit that is affordable has a
  // white icon but a dimmed name.
  icon->Color = isWithinReach ? Color::White : dimmed;
  unitNameLabel->Color = isUnlocked ? Color::White : dimmed;
}

}  // namespace game
