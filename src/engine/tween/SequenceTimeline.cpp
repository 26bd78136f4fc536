/*
 * Plays other timelines as steps by moving their playheads to its own time. Show first finishes
 * the loops that were skipped since the last call, then sweeps the steps forwards or backwards to
 * the wanted time. The last loop and time shown are remembered to tell the direction. Callbacks
 * run during a sweep may give up the move, so this is asked again before each step.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/tween/Tweens.h"

namespace engine {

void SequenceTimeline::Renew(const Trackable& owner) {
  Timeline::Renew(owner);
  // Must follow the base's Renew, which puts in the default ease. `steps` is left alone, so
  // Release must have emptied it before.
  Ease = Ease::Linear;
  joinTime = 0;
  shownLoop = 0;
  shownTime = BeforeStart;
}

void SequenceTimeline::Release(Tweens& tweens) {
  for (Step& step : steps) tweens.Spare(std::move(step.Content));
  steps.clear();
}

void SequenceTimeline::AppendInterval(double seconds) {
  // After 2 seconds of steps, an interval of 1 makes the next join start at 2 and the loop last 3.
  joinTime = loopLength;
  loopLength += seconds;
  isComplete = false;
}

void SequenceTimeline::Insert(double time, Timeline& step) {
  if (&step == this) throw std::logic_error("A sequence cannot be its own step");
  Step added{time, step.BecomeStep()};
  loopLength = std::max(loopLength, added.End());
  isComplete = false;
  // Steps that first change at the same time keep the order in which they were added.
  const auto place = std::ranges::upper_bound(steps, added.FirstChange(), {}, &Step::FirstChange);
  steps.insert(place, std::move(added));
}

void SequenceTimeline::Show(int loop, double time, const Move& move) {
  while (shownLoop < loop) {
    FinishLoop(move);
    if (move.IsGivenUp()) return;
    ++shownLoop;
  }
  shownLoop = loop;
  if (IsBackwards(loop)) time = loopLength - time;
  if (Ease != Ease::Linear && loopLength > 0) {
    // Back and elastic eases leave the range of 0 to 1, so the result is held within the loop.
    time = loopLength * Clamp01(Evaluate(Ease, static_cast<float>(time / loopLength), EaseFactor));
  }
  SweepTo(time, move);
}

void SequenceTimeline::ShowStart(const Move& move) {
  shownLoop = 0;
  SweepTo(BeforeStart, move);
}

void SequenceTimeline::FinishLoop(const Move& move) {
  // A restarting loop runs to its end and is then taken back to before its start. In a yoyo each
  // loop stops where the next one sets out.
  if (!IsBackwards(shownLoop)) SweepTo(loopLength, move);
  if (!move.IsGivenUp() && !IsBackwards(shownLoop + 1)) SweepTo(BeforeStart, move);
}

void SequenceTimeline::SweepTo(double time, const Move& move) {
  if (time < std::exchange(shownTime, time)) {
    SweepBackwards(move);
  } else {
    SweepForwards(move);
  }
}

void SequenceTimeline::SweepForwards(const Move& move) {
  for (std::size_t i = 0; i < steps.size() && !move.IsGivenUp(); ++i) {
    Timeline& step = *steps[i].Content;
    // The order follows the first change, delay included, and not the start, so a later step may
    // already have started: skip, do not stop.
    if (step.IsComplete() || shownTime < steps[i].Start) continue;
    // Subtracting could round to just short of the step's end.
    step.Seek(shownTime >= steps[i].End() ? step.Duration() : shownTime - steps[i].Start, move);
  }
}

void SequenceTimeline::SweepBackwards(const Move& move) {
  // Last step first, so that where several change the same value, the earliest has the final word.
  for (std::size_t i = steps.size(); i-- > 0 && !move.IsGivenUp();) {
    if (shownTime < steps[i].End()) steps[i].Content->Seek(shownTime - steps[i].Start, move);
  }
}

}  // namespace engine
