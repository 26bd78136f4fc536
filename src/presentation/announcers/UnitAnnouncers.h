#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(UnitAnnouncerType, None = 0, FirstAttack = 1, BuildingDamage = 5, BuildingDefeat = 10,
           UnitDeath = 15);

/// Makes the battle cry due again and ends every cool-down.
struct ResetUnitAnnouncersRequest {};

}  // namespace game
