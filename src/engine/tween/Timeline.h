#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens;

/// What a `Tween` handle points at: a playhead over a delay and a number of equal loops.
class Timeline : public Trackable, public std::enable_shared_from_this<Timeline> {
 public:
  /// One move of the outermost playhead. It is given up when a callback kills that tween or moves it anew.
  class Move {
   public:
    explicit Move(Timeline& outermost) : outermost(outermost), number(++outermost.moveCount) {}
    bool IsGivenUp() const { return number != outermost.moveCount || !outermost.IsAlive(); }

   private:
    const Timeline& outermost;
    unsigned number;
  };

  /// The playhead's place until it first moves; even a step without length lies after it.
  static constexpr double BeforeStart = -1;

  virtual ~Timeline() = default;

  /// Lets go of what the timeline holds once it is over, handing any timelines it owns to `tweens` to keep
  /// as spares.
  virtual void Release(Tweens& tweens) = 0;

  bool IsAlive() const { return !IsExpired() && owner.IsValid() && secondOwner.IsValid(); }
  bool IsComplete() const { return isComplete; }
  /// Whether a sequence moves the playhead, and not the frame.
  bool IsStep() const { return isStep; }
  /// Infinite when endless.
  double Duration() const;

  void SetSecondOwner(const Trackable& other) { secondOwner = other.Life(); }
  /// Hands the timeline over to a sequence and empties its handles.
  std::shared_ptr<Timeline> BecomeStep();

  void AdvanceByFrame();
  void Rewind();
  void Complete();
  void Kill() { Expire(); }

  /// Puts the playhead at `time`, the delay included. Callbacks run only on the way forwards.
  void Seek(double time, const Move& move);

  engine::Ease Ease{};
  float EaseFactor = DefaultEaseFactor;
  double Delay = 0;
  int LoopCount = 1;
  engine::LoopType LoopType = LoopType::Restart;
  float TimeScale = 1;
  bool IsUnscaled = false;
  bool IsKept = false;
  bool IsPaused = false;
  Event<> Completed;
  /// Owns the calls of a sequence. The timeline itself cannot: its life starts anew when it becomes a step.
  Scope Calls;

 protected:
  explicit Timeline(const Trackable& owner) : owner(owner.Life()), secondOwner(owner.Life()) {}
  /// Makes the timeline anew for `owner`, with every setting as a new one has it.
  void Renew(const Trackable& owner);

  /// Shows the state at `time` seconds into a loop.
  virtual void Show(int loop, double time, const Move& move) = 0;
  /// Shows the state before the first loop; only called after a `Show`.
  virtual void ShowStart(const Move& move) = 0;

  bool IsBackwards(int loop) const { return LoopType == LoopType::Yoyo && loop % 2 == 1; }

  double loopLength = 0;
  bool isComplete = false;

 private:
  void PlayTo(double time);
  void ShowPlayhead(const Move& move);

  Ticket owner;
  Ticket secondOwner;
  double playhead = BeforeStart;
  unsigned moveCount = 0;
  bool isStep = false;
};

}  // namespace engine
