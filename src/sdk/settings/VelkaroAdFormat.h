/*
 * Names the ad formats and fixes the number of each.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(VelkaroAdFormat, Reward = 0, Interstitial = 1, Banner = 2);

}  // namespace game
