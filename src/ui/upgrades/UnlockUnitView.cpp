#include "ui/upgrades/UnlockUnitView.h"

#include "battle/units/EraUnitsData.h"
#include "battle/units/UnitsSettingsData.h"
#include "core/Shared.h"
#include "core/spatial/Team.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/PriceLook.h"

namespace game {

void UnlockUnitView::Init(EraId era, game::UnitType type, const game::Price& unlockPrice) {
  unitType = type;
  price = unlockPrice;
  const UnitData& unit = Shared<EraUnitsData>::Get().Get(era, type, TeamId::Player);
  iconBackground->Sprite = Shared<UnitsSettingsData>::Get().UnitIconBackgrounds[type];
  icon->Sprite = unit.Icon;
  unitNameLabel->SetText(Translate(unit.Name));
  // A free kind's price names no resource, so it has no text.
  if (!price.IsEmpty()) unitPriceLabel->SetText(price.ToString());
  unlockUnitButton->Clicked.Subscribe(*this, [this] { OnPress.Raise(*this); });
}

void UnlockUnitView::SetLook(bool isUnlocked, bool isWithinReach) {
  const Color dimmed = Shared<UiData>::Get().BattleUiData.DisabledIconColor;
  unlockUnitButton->Object().SetActive(!isUnlocked);
  boughtView->SetActive(isUnlocked);
  ShowAffordable(*unlockUnitButton, *unitPriceLabel, isWithinReach);
  icon->Color = isWithinReach ? Color::White : dimmed;
  unitNameLabel->Color = isUnlocked ? Color::White : dimmed;
}

}  // namespace game
