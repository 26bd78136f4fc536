#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on ASCII names, for tools.
namespace game::StringExtensions {

/// "my HTML_parser 2d" gives "MyHtmlParser2D".
std::string ToPascalCase(std::string_view text);

/// "FirstAttackUI" gives "First Attack UI".
std::string ToCamelCaseWithSpaces(std::string_view text);
/// The result of `ToCamelCaseWithSpaces`, cut at every blank.
std::vector<std::string> SplitCamelCase(std::string_view text);

/// "maxHealth" gives "Max Health".
std::string AsNameInWords(std::string_view text);

/// The least number of insertions, deletions and substitutions that turn one text into the other.
int GetLevenshteinDistance(std::string_view source, std::string_view variant);

/// Ends every line with a carriage return and a line feed.
std::string FixLineEndings(std::string_view text);

}  // namespace game::StringExtensions
