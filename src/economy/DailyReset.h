#pragma once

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

}  // namespace game
