#pragma once

#include <string>

namespace game {

class BaseDungeonData;

/// Rich text: the dungeon's free keys out of the day's, or once they are spent, the keys that an ad buys.
std::string KeysText(const BaseDungeonData& dungeon);

}  // namespace game
