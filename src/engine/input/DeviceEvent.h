#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

// clang-format off
NAMED_ENUM(KeyCode, None,
           A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
           Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
           F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
           LeftArrow, RightArrow, UpArrow, DownArrow, PageUp, PageDown,
           Space, Return, Escape, Tab, Backspace, Delete, Plus, Minus, Shift, Control, Alt,
           Comma, Period, LeftBracket, RightBracket, Count);
// clang-format on

/// One thing that happened to the device, as the platform reports it.
struct DeviceEvent {
  enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Pause, Resume, Quit };

  Kind Type{};
  int FingerId = 0;
  /// In pixels from the bottom-left corner.
  Vec2 Position;
  KeyCode Key{};
};

}  // namespace engine
