#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/EraId.h"
#include "flow/data/GameConfigData.h"
#include "flow/data/UnitPriceTable.h"

namespace engine {
class Sprite;
}

namespace game {

enum class PrefabId;

class EraData final : public GameConfigData {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "Eras"; }
  void ReadRow(const Sheet::Row& row) override;

  void Init();

  /// These three are `Price::Empty` for a type that has none. Without an unlock price a type is free.
  Price GetUnlockPrice(UnitType type) const;
  Price GetBuyPrice(UnitType type) const;
  /// What an enemy unit of that type drops.
  Price GetRewardPrice(UnitType type) const;

  game::EraId EraId{};
  PrefabId PlayerBuildingPrefabId{};
  PrefabId EnemyBuildingPrefabId{};
  PrefabId DecorationPrefabId{};
  const Sprite* EraSprite = nullptr;
  /// Text keys.
  std::string Name;
  std::string Date;
  BigDouble StartFood;
  /// The gold that the player must hold to reach this era. It is not spent.
  Price EvolvePrice;
  BigDouble EnemyBuildingMaxHealth;
  std::vector<UnitPrice> UnitsUnlockPrices;
  std::vector<UnitPrice> UnitsBuyPrices;
  std::vector<UnitPrice> UnitsRewardPrices;
  /// The gold that the enemy's building drops for each point of damage.
  BigDouble BuildingRewardFactor;
  std::vector<UnitType> UnitsTypes{UnitType::Type1, UnitType::Type2, UnitType::Type3};

 private:
  UnitPriceTable unitsUnlockPrices;
  UnitPriceTable unitsBuyPrices;
  UnitPriceTable unitsRewardPrices;
};

class ErasData final : public GameConfigData {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "Eras"; }

  void Init();

  const EraData& operator[](EraId id) const { return *Eras[id]; }
  /// By its row in the sheet, not its place in a timeline.
  const EraData& operator[](int position) const { return eras.at(position); }

  OrderedMap<EraId, const EraData*> Eras;

 private:
  void ReadRow(const Sheet::Row& row) override { eras.emplace_back().ReadRow(row); }

  std::vector<EraData> eras;
};

// Where the game stands now.

const EraData& PlayerEra();
const EraData& EnemyEra();
/// The eras of the current timeline, in order.
const std::vector<EraId>& CurrentTimelineEras();
/// The era that follows the player's in the current timeline; null at its end.
const EraData* NextEra();
bool HasNextTimeline();

}  // namespace game
