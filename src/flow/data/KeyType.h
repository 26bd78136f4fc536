/*
 * Numbers the kinds of key, with zero for none.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(KeyType, None = 0, UndeadKey = 1);
using KeyTypeComparer = EnumComparer<KeyType>;

}  // namespace game
