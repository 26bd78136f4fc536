/*
 * Adds the upgrades panel, its rows and the unit unlock views to the type registry. Their headers
 * only declare the widgets they refer to; the includes here bring the definitions.
 */
#include "ui/upgrades/UpgradesTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/upgrades/UnlockUnitView.h"
#include "ui/upgrades/UnlockUnitsView.h"
#include "ui/upgrades/UpgradeRow.h"
#include "ui/upgrades/UpgradesHudElement.h"
#include "ui/widgets/UpgradeButton.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

void RegisterUpgradesTypes(TypeRegistry& types) {
  types.Add<UpgradesHudElement, UpgradeRow, UnlockUnitsView, UnlockUnitView>();
}

}  // namespace game
