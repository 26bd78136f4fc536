#pragma once

#include <vector>

#include "economy/WeightedPick.h"
#include "flow/data/CardTypes.h"
#include "flow/data/GameConfigData.h"

namespace game {

struct RareRandomValue : BaseRandomValue {
  game::RarityType RarityType{};
  STORED_FIELDS_EXTENDING(BaseRandomValue, RarityType)
};

struct RaritySummonData {
  game::RarityType RarityType{};
  /// The rarity's weight, by summon level.
  std::vector<float> Percent;
};

/// How collecting cards raises the summon level, and how each level favours the rarities.
class SummonData final : public GameConfigData {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Cards; }
  std::string_view ConfigCsvFile() const override { return "SummonData"; }

  /// A level above the top one has the top one's weights.
  std::vector<RareRandomValue> GetRareRandomValues(int level) const;

  std::vector<RaritySummonData> RaritySummonsData;
  /// The points that fill the bar, by level.
  std::vector<int> SummonPoints;
  /// The top level, counted from 0.
  int SummonLevels = 0;

 private:
  void ReadRow(const Sheet::Row& row) override;
};

}  // namespace game
