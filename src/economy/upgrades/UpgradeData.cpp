/*
 * Turns upgrade values into display text, with the number formatted by the table's value type and
 * the suffix chosen by `UnitOf`.
 */
#include "economy/upgrades/UpgradeData.h"

#include "core/IdleGameFormat.h"

namespace game {
namespace {

[[noreturn]] void ThrowUnknownFormat(UpgradeFormatType formatType) {
  throw std::invalid_argument(fmt::format("Unknown format type: {0}", formatType));
}

/// What follows the number.
const char* UnitOf(UpgradeFormatType formatType) {
  // `None` and numbers outside the enum are refused here, on behalf of the three general tables.
  if (formatType == UpgradeFormatType::None || !IsDefined(formatType)) ThrowUnknownFormat(formatType);
  return formatType == UpgradeFormatType::AsPercent ? "%" : "";
}

}  // namespace

std::string BigDoubleUpgradeData::GetValueAsString(int level, UpgradeFormatType formatType) const {
  return ToIdleGameFormat((*this)[level], false) + UnitOf(formatType);
}

std::string FloatUpgradeData::GetValueAsString(int level, UpgradeFormatType formatType) const {
  // Float tables store percentages as fractions: 0.125 is shown as "12.5%". The integer and
  // big-number tables do not scale, so there 25 gives "25%".
  const double value = (*this)[level] * (formatType == UpgradeFormatType::AsPercent ? 100.0 : 1.0);
  // Rounds to whole numbers for `AsInt` and otherwise to two decimals, so 2.6 becomes 3 or stays
  // 2.6.
  const double steps = formatType == UpgradeFormatType::AsInt ? 1 : 100;
  return fmt::format("{}{}", std::round(value * steps) / steps, UnitOf(formatType));
}

std::string IntUpgradeData::GetValueAsString(int level, UpgradeFormatType formatType) const {
  return fmt::format("{}{}", (*this)[level], UnitOf(formatType));
}

std::string FoodGeneratingUpgradeData::GetValueAsString(int level, UpgradeFormatType formatType) const {
  // The "/s" suffix is fixed, so no other format can be honoured.
  if (formatType != UpgradeFormatType::Default) ThrowUnknownFormat(formatType);
  return fmt::format("{:F2}/s", (*this)[level]);
}

}  // namespace game
