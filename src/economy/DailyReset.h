#pragma once

#include "engine/platform/WallClock.h"

namespace game {

/// The next 05:00 of local time, when whatever is handed out daily is renewed.
inline engine::DateTime GetNextResetTime() {
  constexpr double ResetHour = 5;
  const engine::DateTime now = engine::LocalNow();
  const engine::DateTime today = now.Date().AddHours(ResetHour);
  return now < today ? today : today.AddDays(1);
}

}  // namespace game
