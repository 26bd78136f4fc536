#pragma once

#include "core/Prelude.h"
#include "engine/base/Event.h"

namespace game {

/// Lets a long piece of start-up work tell that it has got further.
struct StartupNotifier {
  static constexpr float WaitingTimeStep = 0.02f;

  void CallMilestoneReached() const { MilestoneReached.Raise(); }

  Event<> MilestoneReached;
};

}  // namespace game
