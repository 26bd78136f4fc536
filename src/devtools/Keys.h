#pragma once

#include "core/Prelude.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"

namespace game {

inline bool WasPressed(KeyCode key) { return Input::Get().WasKeyPressed(key); }

/// The digits 1 to 9 choose a time scale, from a standstill to five times the speed.
inline void ApplyTimeScaleKeys() {
  int key = static_cast<int>(KeyCode::Digit1);
  for (float scale : {0.0f, 0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f}) {
    if (WasPressed(static_cast<KeyCode>(key++))) Clock::Get().TimeScale = scale;
  }
}

}  // namespace game
