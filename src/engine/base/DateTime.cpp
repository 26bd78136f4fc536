/*
 * Counts time in ticks from midnight on 1 January of the year 1, and clamps the count whenever a
 * value is built from one. Parsing runs a scanner across the text and leaves most faults to one
 * check at the end, while writing splits the count back into date and time. Conversions between
 * UTC and local time ask the C library for the offset at a moment, so they depend on the time zone
 * it has loaded.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
constexpr std::int64_t TicksPerDay = TicksPerMinute * 60 * 24;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) { return (day - FirstDay).count() * TicksPerDay; }

// A default `sys_days` is 1970-01-01, where the system clock counts from.
constexpr std::int64_t SystemEpochTicks = TicksAt(chrono::sys_days{});
constexpr std::int64_t MaxTicks = TicksAt(chrono::year(10000) / 1 / 1) - 1;

using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

/// Takes a text apart from left to right, and remembers whether anything was amiss.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool Take(char letter) {
    if (!rest.starts_with(letter)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Faults are only noted and a missing digit reads as 0, so a caller can take a whole text apart
  // and ask once, through `IsSoundAndDone`.
  int Number(int digits, int max) {
    int number = 0;
    for (int i = 0; i < digits; ++i) number = number * 10 + Digit();
    isSound &= number <= max;
    return number;
  }

  int NumberAfter(char separator, int max) {
    isSound &= Take(separator);
    return Number(2, max);
  }

  /// Digits beyond a tick are dropped.
  std::int64_t FractionTicks() {
    // For "25" this adds 2 x 1,000,000 and 5 x 100,000 ticks. After seven digits `worth` is 0, so
    // later ones add nothing. At least one digit is required.
    std::int64_t ticks = 0;
    std::int64_t worth = TicksPerSecond;
    do ticks += Digit() * (worth /= 10);
    while (IsAtDigit());
    return ticks;
  }

  bool IsSoundAndDone() const { return isSound && rest.empty(); }

 private:
  bool IsAtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

  int Digit() {
    isSound &= IsAtDigit();
    if (!IsAtDigit()) return 0;
    const int digit = rest[0] - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool isSound = true;
};

std::string OffsetText(TimeSpan offset) {
  const std::int64_t minutes = std::abs(offset.Ticks) / TicksPerMinute;
  return fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // The double nearest to the limit lies above it, so the rounded ticks are clamped once more.
  constexpr auto Limit = static_cast<double>(MaxTicks);
  // NaN would pass through the clamp unchanged, and it has no integer to round to.
  if (std::isnan(seconds)) return {0};
  return {std::clamp<std::int64_t>(std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit)),
                                   -MaxTicks, MaxTicks)};
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind(kind) {}

DateTime::DateTime(chrono::year_month_day day, DateTimeKind kind) : DateTime(TicksAt(day), kind) {}

// `floor` rounds moments before 1970 down too, where a plain cast would round them up towards
// zero.
DateTime::DateTime(chrono::system_clock::time_point moment)
    : DateTime(SystemEpochTicks + chrono::floor<TickDuration>(moment.time_since_epoch()).count(),
               DateTimeKind::Utc) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 9999);
  const int month = scanner.NumberAfter('-', 12);
  const chrono::year_month_day day = chrono::year(year) / month / scanner.NumberAfter('-', 31);
  // A date such as 30 February passes the limits above, so it is caught here, before it is turned
  // into ticks.
  if (year < 1 || !day.ok()) return std::nullopt;

  std::int64_t ticks = TicksAt(day);
  ticks += scanner.NumberAfter('T', 23) * TicksPerMinute * 60;
  ticks += scanner.NumberAfter(':', 59) * TicksPerMinute;
  ticks += scanner.NumberAfter(':', 59) * TicksPerSecond;
  if (scanner.Take('.')) ticks += scanner.FractionTicks();

  DateTime value(ticks, scanner.Take('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  if (const int sign = scanner.Take('+') ? 1 : scanner.Take('-') ? -1 : 0) {
    if (value.kind == DateTimeKind::Utc) return std::nullopt;
    const int hours = scanner.Number(2, 23);
    const int minutes = hours * 60 + scanner.NumberAfter(':', 59);
    // 12:00 at +02:00 loses 120 minutes to become 10:00 UTC, and only then is it moved to the
    // device's zone.
    value = DateTime(ticks - sign * minutes * TicksPerMinute, DateTimeKind::Utc).ToLocalTime();
  }
  return scanner.IsSoundAndDone() ? std::optional(value) : std::nullopt;
}

std::string DateTime::ToString() const {
  const chrono::year_month_day day(FirstDay + chrono::days(ticks / TicksPerDay));
  const chrono::hh_mm_ss time{TickDuration(ticks % TicksPerDay)};
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), time.hours().count(),
                  time.minutes().count(), time.seconds().count(), ticks % TicksPerSecond);
  // The point stops the trimming at the latest: .2500000 becomes .25, and a whole second keeps its
  // own zeros.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();

  if (kind == DateTimeKind::Utc) return text + 'Z';
  return kind == DateTimeKind::Local ? text + OffsetText(*this - ToUniversalTime()) : text;
}

DateTime DateTime::Date() const { return {ticks - ticks % TicksPerDay, kind}; }

TimeSpan DateTime::LocalOffset() const {
  // The reading is taken as if it were UTC, whatever its kind, and recounted in seconds from 1970.
  const std::time_t moment = ticks / TicksPerSecond - SystemEpochTicks / TicksPerSecond;
  std::tm local{};
  localtime_r(&moment, &local);
  // Whole minutes, which is all that the text form can state.
  return {local.tm_gmtoff / 60 * TicksPerMinute};
}

void DateTime::ReadTimeZone() { tzset(); }

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  return {ticks + LocalOffset().Ticks, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset depends on the very moment that is sought, so a first guess comes within reach of it.
  const DateTime guess = *this - LocalOffset();
  // Where clocks go from +1 to +2 hours at 01:00 UTC, a local 01:30 first finds +2. That puts the
  // guess at 23:30 the day before, whose offset of +1 gives the correct 00:30.
  return {ticks - guess.LocalOffset().Ticks, DateTimeKind::Utc};
}

}  // namespace engine
