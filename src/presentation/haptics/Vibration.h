#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(VibrationType, None = 0, VeryLight = 1, Light = 2, Medium = 3, Heavy = 4);
NAMED_ENUM(VibrationAction, None = 0, Standard = 1);

/// Lives on an entity of its own, which `VibrationSystem` deletes.
struct PlayVibrationRequest {
  game::VibrationType VibrationType{};
};

}  // namespace game
