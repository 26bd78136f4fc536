/*
 * Small text helpers; trimming and cutting give views into the caller's characters, which must
 * outlive the results.
 */
#include "engine/base/Strings.h"

namespace engine {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::size_t end = text.find(separator);
  const std::string_view taken = text.substr(0, end);
  // Without a separator `end` is npos, and `end + 1` would wrap to 0 and leave the text uncut.
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return taken;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

}  // namespace engine
