/*
 * Adds both booster HUD elements to the type registry in one call, so that the caller needs
 * neither of their headers.
 */
#include "ui/boosters/BoosterUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/boosters/EnergyBoosterHudElement.h"
#include "ui/boosters/TimeSpeedHudElement.h"

namespace game {

void RegisterBoosterUiTypes(TypeRegistry& types) {
  types.Add<EnergyBoosterHudElement, TimeSpeedHudElement>();
}

}  // namespace game
