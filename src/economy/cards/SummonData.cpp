/*
 * Turns the summon sheet, one row per level, into bar sizes and a weight list for each rarity, and
 * gives out one level's weights for drawing.
 */
#include "economy/cards/SummonData.h"

#include "flow/data/ParsingHelper.h"

namespace game {

void SummonData::ReadRow(const Sheet::Row& row) {
  if (RaritySummonsData.empty()) {
    for (RarityType rarity : EnumValuesButNone<RarityType>()) RaritySummonsData.push_back({rarity, {}});
  }
  // Taken before the push, so it ends as the last row's index: three rows give 2.
  SummonLevels = static_cast<int>(SummonPoints.size());
  SummonPoints.push_back(row.Read("Points", ParsingHelper::ParseInt));
  for (auto& [rarity, percent] : RaritySummonsData) {
    percent.push_back(row.Read(ToString(rarity), ParsingHelper::ParseFloat));
  }
}

std::vector<RareRandomValue> SummonData::GetRareRandomValues(int level) const {
  std::vector<RareRandomValue> values;
  for (const auto& [rarity, percent] : RaritySummonsData) {
    values.push_back({{percent.at(std::min(level, SummonLevels))}, rarity});
  }
  return values;
}

}  // namespace game
