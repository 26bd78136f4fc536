/*
 * Reads a dungeon level's fights from the sheet, a row at a time.
 */
#include "battle/dungeon/UndeadLevelData.h"

#include "flow/data/ParsingHelper.h"

namespace game {

void UndeadLevelData::ReadRow(const Sheet::Row& row) {
  UndeadFightData& fight = NumberedEntry(Fights, row, "Fight");
  // Taken after the call above, so the third entry added gets 3.
  fight.DungeonFightNumber = static_cast<int>(Fights.size());
  fight.Reward = {row.Read("RewardType", ParsingHelper::ParseName<ResourceType>),
                  row.Read("Reward", ParsingHelper::ParseBigDouble)};
}

}  // namespace game
