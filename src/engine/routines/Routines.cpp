/*
 * Steps coroutines across frames. Start runs a routine up to its first wait, whose awaiter calls
 * Suspend to note where and when to go on. Later passes resume those that are due, and the end of
 * the frame frees those that are over.
 */
#include "engine/routines/Routines.h"

#include "engine/base/Clock.h"

namespace engine {

RunningRoutine::RunningRoutine(const Trackable& owner, Routine routine)
    : owner(owner.Life()), root(std::move(routine)), nextStep(root.handle) {
  // The promise keeps this address, so a RunningRoutine must not move; Routines holds each by
  // pointer.
  root.handle.promise().Runner = this;
}

void RunningRoutine::Suspend(Routine::Handle step, const Wait& next) {
  nextStep = step;
  wait = next;
  waitEnd = (wait.For == Wait::Kind::RealTime ? RealTime() : GameTime()) + wait.Seconds;
  // Makes even a wait of 0 seconds last until the next frame.
  waitFrame = FrameCount();
}

bool RunningRoutine::IsDue() const {
  switch (wait.For) {
    case Wait::Kind::GameTime: return FrameCount() > waitFrame && GameTime() >= waitEnd;
    case Wait::Kind::RealTime: return FrameCount() > waitFrame && RealTime() >= waitEnd;
    case Wait::Kind::Condition: return wait.IsOver(wait.Predicate);
    case Wait::Kind::EndOfFrame: return true;
  }
  return false;
}

void RunningRoutine::Step() {
  nextStep.resume();
  // Asks the root, since `nextStep` may belong to a routine that it awaits.
  if (!root.handle.done()) return;
  // Comes before await_resume, which rethrows what the routine threw.
  Stop();
  root.await_resume();
}

RoutineHandle Routines::Start(const Trackable& owner, Routine routine) {
  RunningRoutine& started =
      *running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  if (!started.IsOver()) started.Step();
  return started;
}

void Routines::StepWaiting(bool isEndOfFrame) {
  // Routines that these steps start have had their step of this pass.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    RunningRoutine& routine = *running[i];
    // Tests for a lost owner before IsDue, whose condition may read that owner.
    if (routine.IsOver() || (routine.wait.For == Wait::Kind::EndOfFrame) != isEndOfFrame) continue;
    if (routine.IsDue()) routine.Step();
  }
}

void Routines::StepEndOfFrame() {
  StepWaiting(true);
  std::erase_if(running, [](const auto& routine) { return routine->IsOver(); });
}

RoutineHandle StartRoutine(const Trackable& owner, Routine routine) {
  return Routines::Get().Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle& routine) {
  if (routine) routine->Stop();
  routine = nullptr;
}

}  // namespace engine
