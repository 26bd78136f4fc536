#pragma once

#include <memory>
#include <vector>

#include "engine/base/Module.h"
#include "engine/routines/Routine.h"

namespace engine {

/// Owns the running routines and steps them, in the order they were started.
class Routines final : public Module<Routines> {
 public:
  RoutineHandle Start(const Trackable& owner, Routine routine);

  /// Steps the routines that wait for a frame, a time or a condition.
  void StepDue() { StepWaiting(false); }

  /// Steps the routines that wait for the end of the frame, then frees those that are over.
  void StepEndOfFrame();

 private:
  void StepWaiting(bool isEndOfFrame);

  std::vector<std::unique_ptr<RunningRoutine>> running;
};

}  // namespace engine
