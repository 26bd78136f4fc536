#pragma once

#include "flow/data/UpgradeType.h"

namespace game {

/// Puts the upgrade's current level into effect again.
struct ApplyUpgradeRequest {
  game::UpgradeType UpgradeType{};
};

}  // namespace game
