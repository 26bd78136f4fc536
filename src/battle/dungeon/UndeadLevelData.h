#pragma once

#include <vector>

#include "flow/data/GameConfigData.h"
#include "flow/data/UnitPriceTable.h"

namespace game {

enum class PrefabId;

struct UndeadFightData {
  int DungeonFightNumber = 0;
  Price Reward;
};

/// One level of the undead dungeon. The dungeon's asset describes it, and the sheet adds its fights.
class UndeadLevelData final : public GameConfigData {
 public:
  STORED_FIELDS(DungeonLevelNumber, DecorationPrefabId, PlayerBuildingPrefabId, BuildingHealth,
                FoodGeneratingTime, UnitsBuyPrices, UnitsTypes)

  GameConfigTableId TableId() const override { return GameConfigTableId::UndeadDungeon; }
  std::string_view ConfigCsvFile() const override { return "Undead"; }

  void ReadRow(const Sheet::Row& row) override;
  void Init() { unitsBuyPrices = UnitPriceTable(UnitsBuyPrices); }

  /// `Price::Empty` for a type that has none.
  Price GetBuyPrice(UnitType type) const { return unitsBuyPrices[type]; }
  /// Counts from 1; throws when there is no such fight.
  const UndeadFightData& GetFightData(int fightNumber) const { return Fights.at(fightNumber - 1); }

  int DungeonLevelNumber = 0;
  PrefabId DecorationPrefabId{};
  PrefabId PlayerBuildingPrefabId{};
  BigDouble BuildingHealth;
  /// Food per second.
  float FoodGeneratingTime = 0;
  std::vector<UnitPrice> UnitsBuyPrices;
  std::vector<UndeadFightData> Fights;
  /// What the player can buy, in the order of the buttons.
  std::vector<UnitType> UnitsTypes{UnitType::Type1, UnitType::Type2, UnitType::Type3};

 private:
  UnitPriceTable unitsBuyPrices;
};

}  // namespace game
