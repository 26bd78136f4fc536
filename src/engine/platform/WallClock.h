#pragma once

#include "engine/base/DateTime.h"

namespace engine {

/// The platform's wall clock, which the player can set to any time.
DateTime UtcNow();
DateTime LocalNow();

}  // namespace engine
