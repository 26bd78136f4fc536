#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "flow/data/Price.h"
#include "flow/data/RewardType.h"

namespace game {
enum class AbilitiesListType;
}

/// Turns the text of a sheet's cells into values: `row.Read("Health", ParsingHelper::ParseBigDouble)`. A
/// malformed number, truth value, time or name throws; an unknown word logs an error and gives `None`.
namespace game::ParsingHelper {

/// The text in lower case, without spaces and no-break spaces.
std::string GetDataString(std::string_view text);

/// An empty cell is 0.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
BigDouble ParseBigDouble(std::string_view text);
bool ParseBool(std::string_view text);
/// "m:ss", in seconds.
float ParseTimePoint(std::string_view text);

ResourceType ParseResourceType(std::string_view text);
Price ParsePrice(std::string_view resourceType, std::string_view amount);
RewardType ParseRewardType(std::string_view text);
AbilitiesListType ParseAbilitiesListType(std::string_view text);

/// The member of an enumeration that has exactly this name.
template <NamedEnum E>
E ParseName(std::string_view text) {
  if (const auto value = ParseEnum<E>(text)) return *value;
  throw std::invalid_argument(fmt::format("expected a member of {}", DescribeEnum(E{}).Name()));
}

}  // namespace game::ParsingHelper
