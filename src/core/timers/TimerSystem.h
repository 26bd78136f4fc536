#pragma once

#include "core/System.h"
#include "core/timers/Timer.h"

namespace game {

/// Counts the enabled timers down, then restarts those that ask for it.
class TimerSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Timer, Without<TimerFinished>> timers;
  Filter<Timer, ResetTimerRequest> resetRequests;
};

}  // namespace game
