/*
 * Numbers eighteen eras in three groups of six, starting at 10, 100 and 200 and rising by ten, so
 * Era2_3 is 120.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(EraId, None = 0, Era1_1 = 10, Era1_2 = 20, Era1_3 = 30, Era1_4 = 40, Era1_5 = 50, Era1_6 = 60,
           Era2_1 = 100, Era2_2 = 110, Era2_3 = 120, Era2_4 = 130, Era2_5 = 140, Era2_6 = 150, Era3_1 = 200,
           Era3_2 = 210, Era3_3 = 220, Era3_4 = 230, Era3_5 = 240, Era3_6 = 250);
using EraIdComparer = EnumComparer<EraId>;

}  // namespace game
