#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"

namespace game {
inline namespace BigDoubleFormattingExtensions {

/// The one way an amount is written for the player: "999", "1.50 K", "10 az". An amount below 1000 is rounded
/// down, unless `isAccurate` keeps two decimals.
std::string ToIdleGameFormat(BigDouble amount, bool isAccurate = false);

}  // namespace BigDoubleFormattingExtensions
}  // namespace game
