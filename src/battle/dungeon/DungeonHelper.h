#pragma once

#include <string>
#include <string_view>

#include "battle/dungeon/BaseDungeonData.h"

namespace game {

struct KeyRuntimeData;

/// The dungeon that the player has chosen, or is in.
namespace DungeonHelper {

const BaseDungeonData& CurrentDungeon();
const UndeadFightData& CurrentFight();
KeyRuntimeData& KeysOf(const BaseDungeonData& dungeon);

/// Sends the analytics event that is named after the current dungeon and then `key`.
void SendEvent(std::string_view key);

}  // namespace DungeonHelper

}  // namespace game
