#pragma once

#include "core/Prelude.h"
#include "flow/data/DataSection.h"

namespace game {

/// A UA (user acquisition) build is for recording footage of the game.
struct UaData final : DataSection {
  bool IsUaBuildEnabled = false;
  STORED_FIELDS(IsUaBuildEnabled)
};

}  // namespace game
