/*
 * Names the gameplay states; as a request, `None` means no change.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(GameplayState, None = 0, Base = 10, Battle = 20, BattleEnd = 30, NoInternet = 2000);
using GameplayStateComparer = EnumComparer<GameplayState>;

}  // namespace game
