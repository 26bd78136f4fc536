/*
 * Rebuilds the lookup by type, reading each dungeon's sheet before that dungeon's own `Init`.
 */
#include "battle/dungeon/DungeonsData.h"

namespace game {

void DungeonsData::Init() {
  DungeonSet.Clear();
  for (const auto& dungeon : dungeonDatas) {
    dungeon->ReadSheet();
    dungeon->Init();
    DungeonSet.Add(dungeon->DungeonType(), dungeon.get());
  }
}

}  // namespace game
