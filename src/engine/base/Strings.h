#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The text without white space at either end.
std::string_view Trim(std::string_view text);

/// Cuts off and returns what precedes the first `separator` (all of it when there is none), dropping the
/// separator.
std::string_view TakeUntil(std::string_view& text, char separator);

/// Lower-cases the ASCII letters.
std::string ToLower(std::string_view text);

/// The finite decimal number that is the whole of the text, or nothing. It may have either sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool isSound = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
  return isSound ? std::optional(number) : std::nullopt;
}

}  // namespace engine
