/*
 * Writes a time as its two largest units, minutes and seconds or hours and minutes.
 */
#include "core/timers/Timer.h"

#include <chrono>

namespace game {

namespace {

std::string FormatTime(float seconds, bool dropsZero) {
  using namespace std::chrono;
  // Rounding comes before the choice of units, so 59.9996 gives "1m 0s" and not "0m 60s". Negative
  // times count as zero.
  const auto span = round<milliseconds>(duration<double>(std::max(seconds, 0.0f)));
  const bool isLong = span >= hours(1);
  // `isLong` was set from the full span, so exactly one day still reads "0h 0m", and 25 hours read
  // "1h 0m".
  const hh_mm_ss time(span % days(1));
  const auto first = isLong ? time.hours().count() : time.minutes().count();
  const auto second = isLong ? time.minutes().count() : time.seconds().count();
  if (dropsZero && second == 0) return fmt::format("{}{}", first, isLong ? 'h' : 'm');
  return isLong ? fmt::format("{}h {}m", first, second) : fmt::format("{}m {}s", first, second);
}

}  // namespace

std::string TimerExtensions::ToTimeFormat(float seconds) { return FormatTime(seconds, false); }

std::string TimerExtensions::ToTimeFormatWithTruncate(float seconds) { return FormatTime(seconds, true); }

}  // namespace game
