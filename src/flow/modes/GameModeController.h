#pragma once

#include "core/Prelude.h"
#include "engine/routines/Routine.h"

namespace game {

/// Knows how to enter and leave one game mode.
class GameModeController {
 public:
  virtual ~GameModeController() = default;

  virtual Routine OnEnter() { co_await NextFrame(); }
  virtual Routine OnLeave() { co_await NextFrame(); }
  /// The game ends while this mode is the current one.
  virtual void OnExit() {}
};

}  // namespace game
