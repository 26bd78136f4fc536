/*
 * Moves a playhead over a delay and loops, and has the derived class show the state found there.
 * Frames, Complete, Rewind and an enclosing sequence all end in Seek, which chooses what to show
 * and raises completion. A new Move outdates the one before it, so after anything that may run
 * callbacks the code asks whether its move still counts.
 */
#include "engine/tween/Timeline.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/Clock.h"

namespace engine {

double Timeline::Duration() const {
  return LoopCount == Endless ? std::numeric_limits<double>::infinity() : Delay + loopLength * LoopCount;
}

void Timeline::Renew(const Trackable& newOwner) {
  Revive();
  Ease = {};
  EaseFactor = DefaultEaseFactor;
  Delay = 0;
  LoopCount = 1;
  LoopType = LoopType::Restart;
  TimeScale = 1;
  IsUnscaled = false;
  IsKept = false;
  IsPaused = false;
  Completed.Clear();
  Calls.End();
  loopLength = 0;
  isComplete = false;
  owner = newOwner.Life();
  // With the same owner twice, IsAlive needs no case for a missing second one.
  secondOwner = owner;
  playhead = BeforeStart;
  isStep = false;
}

std::shared_ptr<Timeline> Timeline::BecomeStep() {
  if (LoopCount == Endless) throw std::logic_error("An endless tween cannot be a step of a sequence");
  isStep = true;
  EndLife();
  return shared_from_this();
}

void Timeline::AdvanceByFrame() {
  if (IsPaused || isComplete) return;
  // The playhead rests at -1 before it first moves; counting from there would add a second of
  // waiting.
  PlayTo(std::max(playhead, 0.0) + (IsUnscaled ? UnscaledFrameTime() : FrameTime()) * TimeScale);
}

void Timeline::Rewind() {
  IsPaused = true;
  Seek(BeforeStart, Move(*this));
}

void Timeline::Complete() {
  if (LoopCount == Endless) {
    // An endless timeline has no end to go to, so it returns to its start and stays paused.
    Rewind();
  } else if (!isComplete) {
    PlayTo(Duration());
  }
}

void Timeline::PlayTo(double time) {
  Seek(time, Move(*this));
  // Steps are moved through Seek and so are not killed here, which lets a sequence play them again
  // or backwards.
  if (isComplete && !IsKept) Kill();
}

void Timeline::Seek(double time, const Move& move) {
  if (!IsAlive()) return;
  const bool hadBegun = playhead >= Delay;
  playhead = std::min(time, Duration());
  if (playhead < Duration()) isComplete = false;

  if (playhead >= Delay) {
    ShowPlayhead(move);
  } else if (hadBegun) {
    ShowStart(move);
  }

  // The duration is asked again, since a callback may have appended to it.
  if (move.IsGivenUp() || isComplete || playhead < Duration()) return;
  // Set before the callbacks run: one that appends to the sequence clears it again, and PlayTo
  // then lets the timeline live.
  isComplete = true;
  Completed.Raise();
}

void Timeline::ShowPlayhead(const Move& move) {
  if (playhead >= Duration() || loopLength <= 0) {
    // At the very end the division would name a loop too many: 3 loops of 2 seconds at 6 give loop
    // 3, though the last is 2. The last loop is shown at its full length instead.
    Show(std::max(LoopCount - 1, 0), loopLength, move);
    return;
  }
  const double played = playhead - Delay;
  const double loop = std::floor(played / loopLength);
  // With loops of 2 seconds, 5 seconds played is loop 2 at 1 second.
  Show(static_cast<int>(loop), played - loop * loopLength, move);
}

}  // namespace engine
