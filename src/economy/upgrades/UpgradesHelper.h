#pragma once

#include <optional>

#include "flow/data/Price.h"

namespace game {

enum class EraId;
enum class UpgradeType;

/// The player's upgrade levels, read against the tables of an era.
namespace UpgradesHelper {

/// Food a second.
BigDouble GetCurrentFoodGenerating(EraId era);
BigDouble GetCurrentBaseHealth(EraId era);

/// Nothing at the last level.
std::optional<Price> TryGetNextLevelPrice(EraId era, UpgradeType type);
bool CanBuyUpgrade(EraId era, UpgradeType type);
/// Pays for the next level and takes it. It comes into effect with an `ApplyUpgradeRequest`.
bool TryBuyUpgrade(EraId era, UpgradeType type);
void IncrementLevelIfPossible(EraId era, UpgradeType type);

}  // namespace UpgradesHelper
}  // namespace game
