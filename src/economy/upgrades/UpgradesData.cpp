/*
 * Builds the two upgrades' level tables from their sheets and indexes them by era. `ReadSheet`
 * fills the vectors, then `Init` maps each era to a pointer into them, and the getters read
 * through those maps. Reading the sheets again replaces the vectors, so `Init` must follow each
 * read.
 */
#include "economy/upgrades/UpgradesData.h"

#include "flow/data/ParsingHelper.h"

namespace game {
namespace {

/// A whole amount of at most three significant digits.
BigDouble Tidy(BigDouble price) {
  // 12345 has exponent 4, so it is rounded to a multiple of 100, giving 12300. The outer rounding
  // matters for small prices: 7.26 becomes 7.
  return BigDouble::Round(BigDouble::Round(price, {1, price.Exponent() - 2}));
}

/// A line of the sheet gives an era's levels by a rule: values rise by a step, prices by a factor.
std::vector<UpgradeDataRow<BigDouble>> ReadLevels(const Sheet::Row& row) {
  using namespace ParsingHelper;
  const int count = row.Read("Levels", ParseInt);
  const BigDouble step = row.Read("ValueStep", ParseBigDouble);
  const BigDouble growth = row.Read("PriceGrowth", ParseBigDouble);
  BigDouble price = row.Read("FirstPrice", ParseBigDouble);

  // Level 0 is the starting level: it has a value but no price, and it exists even if `Levels` is
  // below 1.
  std::vector<UpgradeDataRow<BigDouble>> levels{{.Value = row.Read("FirstValue", ParseBigDouble)}};
  // The unrounded price is what grows, so rounding errors do not add up. From 100 with a factor of
  // 1.25, levels 1 to 4 cost 100, 125, 156 and 195, the last taken from 156.25.
  for (; std::ssize(levels) < count; price *= growth) {
    levels.push_back({.Price = {ResourceType::Gold, Tidy(price)}, .Value = levels.back().Value + step});
  }
  return levels;
}

template <class Table>
OrderedMap<EraId, const Table*> ByEra(const std::vector<Table>& tables) {
  OrderedMap<EraId, const Table*> byEra;
  // The map keeps addresses of the vector's elements, so the vector must not grow or be replaced
  // while the map is in use.
  for (const Table& table : tables) byEra.Add(table.EraId, &table);
  return byEra;
}

}  // namespace

template <class Table>
std::vector<Table> UpgradesData::ReadTables(const Look& look) {
  const Sheet sheet = Table().LoadSheet();
  std::vector<Table> tables;
  for (const Sheet::Row& row : sheet.Rows()) {
    Table& table = tables.emplace_back();
    table.EraId = row.Read("EraId", ParsingHelper::ParseName<EraId>);
    table.icon = look.Icon;
    table.Name = look.Name;
    table.Rows = ReadLevels(row);
  }
  // Has to follow the loop, because columns count as read only once the rows have been parsed.
  sheet.RejectUnreadColumns();
  return tables;
}

void UpgradesData::ReadSheet() {
  baseHealthUpgradesData = ReadTables<BaseHealthUpgradeData>(baseHealthLook);
  foodGeneratingUpgradesData = ReadTables<FoodGeneratingUpgradeData>(foodGeneratingLook);
}

void UpgradesData::Init() {
  hashedBaseHealthUpgradesData = ByEra(baseHealthUpgradesData);
  hashedFoodGeneratingUpgradesData = ByEra(foodGeneratingUpgradesData);
}

const IUpgradeData& UpgradesData::Get(EraId era, UpgradeType type) const {
  if (type == UpgradeType::FoodGenerating) return GetFoodGeneratingUpgradeData(era);
  if (type == UpgradeType::BaseHealth) return GetBaseHealthUpgradeData(era);
  throw std::out_of_range(fmt::format("UpgradeData for {0} not found", type));
}

}  // namespace game
