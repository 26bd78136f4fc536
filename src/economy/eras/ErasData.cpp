/*
 * Fills the eras from the rows of a sheet and tells which era each side is in. Every row is read
 * first, then `ErasData::Init` builds the price tables and the map by id, and only after that do
 * the lookups work. The functions at the end keep nothing of their own: they combine the saved
 * indexes with the timeline table at each call, so they follow a change of era at once.
 */
#include "economy/eras/ErasData.h"

#include "core/pools/PrefabId.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "flow/data/ParsingHelper.h"
#include "flow/data/TimelinesData.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

/// Reads the columns "<prefix>Type1" and so on. A blank cell gives the type no price.
std::vector<UnitPrice> ReadPrices(const Sheet::Row& row, std::string_view prefix,
                                  const std::vector<UnitType>& types, ResourceType resource) {
  std::vector<UnitPrice> prices;
  for (UnitType type : types) {
    const std::string column = fmt::format("{}{}", prefix, type);
    // A blank cell is passed over before parsing and leaves no entry, whereas a cell with 0 makes
    // an entry with the amount 0.
    if (row[column].empty()) continue;
    prices.push_back({type, {resource, row.Read(column, ParsingHelper::ParseBigDouble)}});
  }
  return prices;
}

}  // namespace

void EraData::ReadRow(const Sheet::Row& row) {
  using namespace ParsingHelper;
  // Has to be read first, since the names below are put together from it.
  EraId = row.Read("EraId", ParseName<game::EraId>);

  // An era's templates, picture and texts are named after it.
  PlayerBuildingPrefabId = ParseName<PrefabId>(fmt::format("{}PlayerBuilding", EraId));
  EnemyBuildingPrefabId = ParseName<PrefabId>(fmt::format("{}EnemyBuilding", EraId));
  DecorationPrefabId = ParseName<PrefabId>(fmt::format("{}Decoration", EraId));
  EraSprite = &LoadAsset<Sprite>(fmt::format("portraits/{}", EraId));
  Name = fmt::format("{}.Name", EraId);
  Date = fmt::format("{}.Date", EraId);

  StartFood = row.Read("StartFood", ParseBigDouble);
  EvolvePrice = {ResourceType::Gold, row.Read("EvolvePrice", ParseBigDouble)};
  EnemyBuildingMaxHealth = row.Read("EnemyBuildingMaxHealth", ParseBigDouble);
  BuildingRewardFactor = row.Read("BuildingRewardFactor", ParseBigDouble);
  // Each list has its own resource: units are unlocked for gold and bought for food, and an
  // enemy's drop is counted as `GoldCollected`, apart from `Gold`.
  UnitsUnlockPrices = ReadPrices(row, "Unlock", UnitsTypes, ResourceType::Gold);
  UnitsBuyPrices = ReadPrices(row, "Buy", UnitsTypes, ResourceType::Food);
  UnitsRewardPrices = ReadPrices(row, "Reward", UnitsTypes, ResourceType::GoldCollected);
}

// Must follow `ReadRow`. The getters look into these tables and not into the public lists.
void EraData::Init() {
  unitsUnlockPrices = UnitPriceTable(UnitsUnlockPrices);
  unitsBuyPrices = UnitPriceTable(UnitsBuyPrices);
  unitsRewardPrices = UnitPriceTable(UnitsRewardPrices);
}

Price EraData::GetUnlockPrice(UnitType type) const { return unitsUnlockPrices[type]; }
Price EraData::GetBuyPrice(UnitType type) const { return unitsBuyPrices[type]; }
Price EraData::GetRewardPrice(UnitType type) const { return unitsRewardPrices[type]; }

void ErasData::Init() {
  // Cleared so that a second `Init` does not add the same ids again.
  Eras.Clear();
  for (EraData& era : eras) {
    era.Init();
    // The map points at elements of `eras`. Reading another row can move them, so `Init` has to
    // run again after that.
    Eras.Add(era.EraId, &era);
  }
}

const EraData& PlayerEra() { return Shared<ErasData>::Get()[Shared<RuntimeData>::Get().PlayerEraId()]; }
const EraData& EnemyEra() { return Shared<ErasData>::Get()[Shared<RuntimeData>::Get().EnemyEraId()]; }

const std::vector<EraId>& CurrentTimelineEras() {
  return Shared<TimelinesData>::Get()[Shared<SaveData>::Get().TimelineIndex].ErasIds;
}

const EraData* NextEra() {
  const std::vector<EraId>& timeline = CurrentTimelineEras();
  // In a timeline of 3 eras a player at index 2 gets 3, which is not below the size, and so null.
  const int next = Shared<SaveData>::Get().PlayerEraIndex + 1;
  // The timeline holds ids, so this is the lookup by id and not the one by sheet row.
  return next < std::ssize(timeline) ? &Shared<ErasData>::Get()[timeline[next]] : nullptr;
}

bool HasNextTimeline() {
  // With 3 timelines, index 1 still has a next one and index 2 has none.
  return Shared<SaveData>::Get().TimelineIndex + 1 < Shared<TimelinesData>::Get().TimelinesCount();
}

}  // namespace game
