/*
 * Adds the control panel's HUD element, the base tab and its subclasses to the given registry in
 * one call; a new tab class has to join the list to be registered here.
 */
#include "ui/controlpanel/ControlPanelTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/controlpanel/ControlPanelItems.h"
#include "ui/widgets/WarningPointer.h"

namespace game {

void RegisterControlPanelTypes(TypeRegistry& types) {
  types.Add<ControlPanelHudElement, ControlPanelItem, StartBattleControlPanelItem, UpgradesControlPanelItem,
            BankControlPanelItem, CardsControlPanelItem, OpenDungeonsControlItem>();
}

}  // namespace game
