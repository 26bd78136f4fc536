#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

/// A countdown in seconds of game time.
struct Timer {
  float InitialTime = 0;
  float TimeLeft = 0;
  bool IsEnabled = false;
  bool IsFinished = false;

  STORED_FIELDS(InitialTime, TimeLeft, IsEnabled, IsFinished)
};

/// Holds a timer still until it is reset.
struct TimerFinished {};

/// Goes on the timer's own entity.
struct ResetTimerRequest {
  float TimeLeft = 0;
  bool IsEnabled = false;
};

namespace TimerExtensions {

/// "1m 15s" below an hour and "1h 1m" from there on; whole days are not shown.
std::string ToTimeFormat(float seconds);
/// The same without a second part that is zero: "2m", "2h".
std::string ToTimeFormatWithTruncate(float seconds);

}  // namespace TimerExtensions

namespace DateTimeExtensions = TimerExtensions;

}  // namespace game
