#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(AbilitiesListType, None = 0, Melee = 10, Ranged = 20, UndeadMelee = 100);

}  // namespace game
