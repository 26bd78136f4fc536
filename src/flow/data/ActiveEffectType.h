/*
 * Numbers the kinds of active effect, with zero for none.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(ActiveEffectType, None = 0, X2Profit = 10, TimeSpeed = 20);

}  // namespace game
