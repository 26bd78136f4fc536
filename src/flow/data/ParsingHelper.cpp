/*
 * Turns the text of sheet cells into numbers, flags, times, prices and enum values. Numbers, flags
 * and times are first lowered and stripped of spaces, while enum words are only lowered. A
 * malformed number, flag or time throws std::invalid_argument, whereas an unknown word is logged
 * and gives the enum's zero value.
 */
#include "flow/data/ParsingHelper.h"

#include "battle/abilities/AbilitiesListType.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace game::ParsingHelper {
namespace {

template <class Number>
Number RequireNumber(std::string_view text, const char* complaint) {
  if (const auto number = ParseNumber<Number>(text)) return *number;
  throw std::invalid_argument(complaint);
}

template <class E>
E ParseWord(std::string_view parser, std::string_view text,
            std::initializer_list<std::pair<std::string_view, E>> words) {
  const std::string lowered = ToLower(text);
  for (const auto& [word, value] : words) {
    // The listed words must be in lower case, since they are compared with lowered text.
    if (word == lowered) return value;
  }
  LogError("{}: unknown reward type name {}", parser, text);
  return E{};
}

}  // namespace

std::string GetDataString(std::string_view text) {
  constexpr std::string_view NoBreakSpace = "\u00A0";
  std::string cleaned = ToLower(text);
  // A no-break space takes two bytes in UTF-8, so it has to be erased as a string, unlike the
  // plain space below. "1 250" becomes "1250" with either kind.
  for (std::size_t at; (at = cleaned.find(NoBreakSpace)) != std::string::npos;) {
    cleaned.erase(at, NoBreakSpace.size());
  }
  std::erase(cleaned, ' ');
  return cleaned;
}

int ParseInt(std::string_view text) {
  // An empty cell counts as 0, a shortcut that the other number parsers here do not have.
  return text.empty() ? 0 : RequireNumber<int>(GetDataString(text), "expected an integer");
}

float ParseFloat(std::string_view text) {
  return RequireNumber<float>(GetDataString(text), "expected a number");
}

BigDouble ParseBigDouble(std::string_view text) {
  if (const auto number = BigDouble::Parse(GetDataString(text))) return *number;
  throw std::invalid_argument("expected a number");
}

bool ParseBool(std::string_view text) {
  // Case and spaces do not matter, so " TRUE " reads as true.
  const std::string word = GetDataString(text);
  if (word != "true" && word != "false") throw std::invalid_argument("expected true or false");
  return word == "true";
}

float ParseTimePoint(std::string_view text) {
  constexpr const char* Complaint = "expected a time as m:ss";
  const std::string time = GetDataString(text);
  // Exactly four characters leave one digit for the minutes: "2:05" gives 125 seconds, and "12:30"
  // is refused.
  if (time.size() != 4 || time[1] != ':') throw std::invalid_argument(Complaint);
  return RequireNumber<unsigned>(time.substr(0, 1), Complaint) * 60 +
         RequireNumber<unsigned>(time.substr(2), Complaint);
}

ResourceType ParseResourceType(std::string_view text) {
  using enum ResourceType;
  return ParseWord<ResourceType>("ParseResourceType", text,
                                 {{"none", None}, {"gold", Gold}, {"gem", Gem}, {"food", Food}});
}

Price ParsePrice(std::string_view resourceType, std::string_view amount) {
  // An unknown resource name still yields a price, of the zero type, but a bad amount throws.
  return {ParseResourceType(resourceType), ParseBigDouble(amount)};
}

RewardType ParseRewardType(std::string_view text) {
  using enum RewardType;
  return ParseWord<RewardType>("ParseRewardType", text,
                               {{"none", None},
                                {"soft", SoftCurrency},
                                {"hard", HardCurrency},
                                {"woodchest", WoodChest},
                                {"silverchest", SilverChest},
                                {"goldchest", GoldChest}});
}

AbilitiesListType ParseAbilitiesListType(std::string_view text) {
  using enum AbilitiesListType;
  // Returning early keeps an empty cell from being logged as an unknown name.
  if (text.empty()) return None;
  // Spaces are not stripped here, so "undead melee" matches only with its single space.
  return ParseWord<AbilitiesListType>("ParseAbilitiesListType", text,
                                      {{"melee", Melee}, {"ranged", Ranged}, {"undead melee", UndeadMelee}});
}

}  // namespace game::ParsingHelper
