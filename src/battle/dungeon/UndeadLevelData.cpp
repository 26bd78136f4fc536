#include "battle/dungeon/UndeadLevelData.h"

#include "flow/data/ParsingHelper.h"

namespace game {

void UndeadLevelData::ReadRow(const Sheet::Row& row) {
  UndeadFightData& fight = NumberedEntry(Fights, row, "Fight");
  fight.DungeonFightNumber = static_cast<int>(Fights.size());
  fight.Reward = {row.Read("RewardType", ParsingHelper::ParseName<ResourceType>),
                  row.Read("Reward", ParsingHelper::ParseBigDouble)};
}

void UndeadLevelData::Init() {
  unitsBuyPrices.Clear();
  for (const auto& [type, price] : UnitsBuyPrices) unitsBuyPrices.Add(type, price);
}

Price UndeadLevelData::GetBuyPrice(UnitType type) const {
  const Price* price = unitsBuyPrices.Find(type);
  return price ? *price : Price::Empty;
}

}  // namespace game
