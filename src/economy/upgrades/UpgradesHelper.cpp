/*
 * Reads and raises the upgrade levels kept in `RuntimeData`, taking values and prices from the
 * tables of the given era.
 */
#include "economy/upgrades/UpgradesHelper.h"

#include "core/Shared.h"
#include "economy/upgrades/UpgradesData.h"
#include "flow/state/BuyHelper.h"

namespace game::UpgradesHelper {
namespace {

// Returns a reference to the stored level, so incrementing the result changes the player's state.
int& LevelOf(UpgradeType type) { return Shared<RuntimeData>::Get().UpgradeLevels[type]; }

}  // namespace

BigDouble GetCurrentFoodGenerating(EraId era) {
  return Shared<UpgradesData>::Get().GetFoodGeneratingUpgradeData(era)[LevelOf(UpgradeType::FoodGenerating)];
}

BigDouble GetCurrentBaseHealth(EraId era) {
  return Shared<UpgradesData>::Get().GetBaseHealthUpgradeData(era)[LevelOf(UpgradeType::BaseHealth)];
}

std::optional<Price> TryGetNextLevelPrice(EraId era, UpgradeType type) {
  const IUpgradeData& table = Shared<UpgradesData>::Get().Get(era, type);
  const int nextLevel = LevelOf(type) + 1;
  // Levels count from 0: in a table of 5 the last is 4, where the next would be 5 and has no
  // price.
  if (nextLevel >= table.TotalLevelsCount()) return std::nullopt;
  return table.GetPrice(nextLevel);
}

bool CanBuyUpgrade(EraId era, UpgradeType type) {
  const std::optional<Price> price = TryGetNextLevelPrice(era, type);
  return price && *price != Price::Empty && BuyHelper::IsEnoughResources(*price);
}

bool TryBuyUpgrade(EraId era, UpgradeType type) {
  const std::optional<Price> price = TryGetNextLevelPrice(era, type);
  // Payment comes first, so a refused one leaves the level as it was.
  if (!price || !BuyHelper::TryBuy(*price)) return false;
  IncrementLevelIfPossible(era, type);
  return true;
}

void IncrementLevelIfPossible(EraId era, UpgradeType type) {
  // Raises the level without charging, and does nothing at the last one.
  if (TryGetNextLevelPrice(era, type)) ++LevelOf(type);
}

}  // namespace game::UpgradesHelper
