#pragma once

#include "engine/base/Enum.h"

namespace game {

/// What covers a switch of game modes. `None` is the same as `WithoutFade`.
NAMED_ENUM(TransitionMode, None = 0, WithFade = 1, WithoutFade = 2, Loading = 3);

}  // namespace game
