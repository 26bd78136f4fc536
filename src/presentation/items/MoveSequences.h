#pragma once

#include "presentation/items/InMovement.h"

namespace game {

/// Starts the item's move. The tween is empty for `MovementType::None`; an unknown type throws.
Tween CreateMoveSequence(SceneObject& item, const InMovement& movement);

}  // namespace game
