#pragma once

#include "core/Prelude.h"

namespace game {

/// The rotation at which a flat object in the world faces the main camera squarely.
Quat FacingCamera();

}  // namespace game
