#pragma once

#include "core/Prelude.h"

namespace game {

/// The three roles of an era: melee, ranged and heavy.
NAMED_ENUM(UnitType, None = 0, Type1 = 10, Type2 = 20, Type3 = 30);
using UnitTypeComparer = EnumComparer<UnitType>;

}  // namespace game
