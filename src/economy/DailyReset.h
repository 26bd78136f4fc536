#pragma once

#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/platform/WallClock.h"

namespace game {

/// The next 05:00 of local time, when whatever is handed out daily is renewed.
inline DateTime GetNextResetTime() {
  constexpr double ResetHour = 5;
  const DateTime now = LocalNow();
  const DateTime today = now.Date().AddHours(ResetHour);
  return now < today ? today : today.AddDays(1);
}

/// A clock that ran ahead and came back must not hold off what is renewed: a reset further ahead than a day
/// is brought back to the next one due, with a log line that names the saved field.
void BringBackFarReset(std::string_view field, std::optional<DateTime>& resetTime);

/// The same for a window that would begin after now: it begins now, so it lasts no longer than its length.
void BringBackFutureStart(std::string_view field, std::optional<DateTime>& windowStartUtc);

}  // namespace game
