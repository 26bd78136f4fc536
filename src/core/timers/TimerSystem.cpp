/*
 * Runs timers down to zero, marks them as finished, and restarts them on request. Resets come
 * after the countdown, so a restarted timer keeps its full time until the next run.
 */
#include "core/timers/TimerSystem.h"

namespace game {

namespace {

void CountDown(int entity) {
  auto& timer = GetComponent<Timer>(entity);
  if (!timer.IsEnabled) return;
  // The clamp makes the end exactly zero, which the comparison below relies on.
  timer.TimeLeft = std::max(timer.TimeLeft - FrameTime(), 0.0f);
  timer.IsFinished = timer.TimeLeft == 0;
  if (timer.IsFinished) AddComponent<TimerFinished>(entity);
}

void Restart(int entity) {
  const auto& request = GetComponent<ResetTimerRequest>(entity);
  GetComponent<Timer>(entity) = {
      .InitialTime = request.TimeLeft, .TimeLeft = request.TimeLeft, .IsEnabled = request.IsEnabled};
  RemoveComponent<TimerFinished>(entity);
  // Goes last, since `request` refers to this component.
  RemoveComponent<ResetTimerRequest>(entity);
}

}  // namespace

void TimerSystem::Run(EcsSystems&) {
  for (int entity : *timers) CountDown(entity);
  for (int entity : *resetRequests) Restart(entity);
}

}  // namespace game
