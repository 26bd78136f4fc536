/*
 * Names the kinds of ability list, numbered explicitly so that adding one shifts no other.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"

namespace game {

NAMED_ENUM(AbilitiesListType, None = 0, Melee = 10, Ranged = 20, UndeadMelee = 100);
using AbilitiesListTypeComparer = EnumComparer<AbilitiesListType>;

}  // namespace game
