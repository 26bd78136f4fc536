/*
 * Binds the map button to ToggleLevelsMap for as long as the element runs.
 */
#include "ui/evolution/LevelsMapButtonHudElement.h"

#include "engine/ui/Button.h"
#include "ui/evolution/Evolution.h"
#include "ui/widgets/Bindings.h"

namespace game {

void LevelsMapButtonHudElement::OnEnable() { OnClick(WhileRunning(), *mapButton, ToggleLevelsMap); }

}  // namespace game
