/*
 * Gives access to the upgrade tables by era, either through a typed getter or through `Get`, which
 * returns the common interface for a type known at run time. The name and icon come from stored
 * fields, the levels from sheets.
 */
#pragma once

#include "economy/upgrades/UpgradeData.h"
#include "engine/base/OrderedMap.h"

namespace game {

/// Both upgrades' tables, for every era.
class UpgradesData final : public GameConfigData {
 public:
  STORED_FIELDS(baseHealthLook, foodGeneratingLook)

  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "BaseHealth"; }
  void ReadSheet() override;

  void Init();

  const BaseHealthUpgradeData& GetBaseHealthUpgradeData(EraId era) const {
    // The era must have a table, as the pointer found is dereferenced without a test.
    return *hashedBaseHealthUpgradesData[era];
  }
  const FoodGeneratingUpgradeData& GetFoodGeneratingUpgradeData(EraId era) const {
    return *hashedFoodGeneratingUpgradesData[era];
  }
  // Throws `std::out_of_range` for a type other than the two held here.
  const IUpgradeData& Get(EraId era, UpgradeType type) const;

 private:
  /// What an upgrade's tables share.
  struct Look {
    const Sprite* Icon = nullptr;
    std::string Name;

    STORED_FIELDS(Icon, Name)
  };

  template <class Table>
  static std::vector<Table> ReadTables(const Look& look);

  Look baseHealthLook;
  Look foodGeneratingLook;
  std::vector<BaseHealthUpgradeData> baseHealthUpgradesData;
  std::vector<FoodGeneratingUpgradeData> foodGeneratingUpgradesData;
  // Both maps point into the vectors above and own nothing; `Init` fills them.
  OrderedMap<EraId, const BaseHealthUpgradeData*> hashedBaseHealthUpgradesData;
  OrderedMap<EraId, const FoodGeneratingUpgradeData*> hashedFoodGeneratingUpgradesData;
};

}  // namespace game
