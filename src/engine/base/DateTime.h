#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  std::int64_t Ticks = 0;

  /// Saturates at some ten thousand years either way.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }

  TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
  auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar and a clock, from the year 1 to 9999, and which clock it was read from. Comparing
/// and subtracting look at the readings alone, and adding stops at either end of the range. The default is
/// the minimum date. `UtcNow` and `LocalNow` are in "engine/platform/WallClock.h".
class DateTime {
 public:
  DateTime() = default;
  /// Midnight of that day.
  DateTime(std::chrono::year_month_day day, DateTimeKind kind);
  /// That moment in UTC.
  explicit DateTime(std::chrono::system_clock::time_point moment);

  /// Reads ISO 8601 text. "Z" gives a UTC value, an offset the same moment in local time.
  static std::optional<DateTime> Parse(std::string_view text);
  /// ISO 8601 text that `Parse` reads back as the same value and kind.
  std::string ToString() const;

  DateTimeKind Kind() const { return kind; }
  /// Midnight of the same day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }

  /// Convert by the device's time zone and its daylight saving. A value of unspecified kind is taken to be of
  /// the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  /// Takes up a change of the device's time zone, which the conversions read only once otherwise: asking the
  /// system whether it has changed takes longer than all the rest of a frame's daily checks.
  static void ReadTimeZone();

  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const { return {ticks + span.Ticks, kind}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.Ticks, kind}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  DateTime(std::int64_t ticks, DateTimeKind kind);

  /// How far local time is ahead of UTC at this moment.
  TimeSpan LocalOffset() const;

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace engine
