#pragma once

#include "core/Prelude.h"

namespace game {

/// `GoldCollected` is the gold gathered in the current battle.
NAMED_ENUM(ResourceType, None = 0, Gold = 1, Gem = 2, Ticket = 3, GoldCollected = 4, Food = 10);
using ResourceTypeComparer = EnumComparer<ResourceType>;

}  // namespace game
