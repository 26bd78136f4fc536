/*
 * Adds the battle HUD elements and their views to the type registry in one call, and includes the
 * full definitions of widgets, such as the buttons and bars, that the views' own headers only
 * forward-declare.
 */
#include "ui/battle/BattleUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/battle/BattleNumberHudElement.h"
#include "ui/battle/BattlePanelHudElement.h"
#include "ui/battle/BuyUnitView.h"
#include "ui/battle/BuyUnitsView.h"
#include "ui/battle/ResourceGeneratorView.h"
#include "ui/battle/StartBattleHudElement.h"
#include "ui/localization/LocalizedLabel.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void RegisterBattleUiTypes(TypeRegistry& types) {
  types.Add<StartBattleHudElement, BattlePanelHudElement, BattleNumberHudElement, ResourceGeneratorView,
            BuyUnitsView, BuyUnitView>();
}

}  // namespace game
