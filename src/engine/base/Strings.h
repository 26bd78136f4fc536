#pragma once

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

}  // namespace engine
