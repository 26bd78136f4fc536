/*
 * Sets up and steers timelines through handles, and makes the timelines behind them. Most methods
 * pass a change to With, which applies it only while the timeline is alive and returns the handle,
 * so calls can be chained and do nothing on a dead one. A tween is either a progress timeline,
 * which feeds eased values to a function, or a sequence, which takes other tweens as steps. Calls
 * within a sequence are steps as well: short sequences of their own whose completion runs the
 * callback.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/tween/SequenceTimeline.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class ProgressTimeline final : public Timeline {
 public:
  ProgressTimeline(const Trackable& owner, float seconds, ProgressShow show) : Timeline(owner) {
    Set(seconds, std::move(show));
  }

  void Renew(const Trackable& owner, float seconds, ProgressShow show) {
    Timeline::Renew(owner);
    Set(seconds, std::move(show));
  }

 private:
  void Show(int loop, double time, const Move&) override {
    // A tween without length counts as finished, which also avoids dividing 0 by 0.
    const float phase = loopLength > 0 ? static_cast<float>(time / loopLength) : 1;
    // The time is mirrored before easing, so a yoyo retraces the same curve on its way back.
    const float progress = Evaluate(Ease, IsBackwards(loop) ? 1 - phase : phase, EaseFactor);
    // Incremental loops build on each other: halfway through loop 2, a linear tween shows 2.5.
    show(LoopType == LoopType::Incremental ? static_cast<float>(loop) + progress : progress);
  }
  void ShowStart(const Move&) override { show(0); }
  // Frees the function and whatever it captured, without waiting for the timeline to be reused.
  void Release(Tweens&) override { show.Reset(); }

  void Set(float seconds, ProgressShow shown) {
    loopLength = std::max(seconds, 0.0f);
    show = std::move(shown);
  }

  ProgressShow show;
};

SequenceTimeline& AsSequence(Timeline& timeline) {
  auto* sequence = dynamic_cast<SequenceTimeline*>(&timeline);
  if (!sequence) throw std::logic_error("Only a sequence takes steps");
  return *sequence;
}

Tween CallStep(const Timeline& sequence, Tween::Callback callback) {
  // Owned by the sequence's own scope, so the call ends when that scope does, as in Renew.
  return CallAfter(sequence.Calls, 0, std::move(callback));
}

}  // namespace

Tween::Tween(Timeline& timeline) : timeline(timeline) {}

Timeline* Tween::Find() const { return timeline && timeline->IsAlive() ? timeline.Get() : nullptr; }

template <class Change>
Tween Tween::With(Change change) const {
  const Tween self = *this;  // A callback may overwrite or free this handle.
  if (Timeline* found = Find()) change(*found);
  return self;
}

bool Tween::IsPlaying() const { return *this && !timeline->IsPaused && !timeline->IsComplete(); }
bool Tween::IsComplete() const { return *this && timeline->IsComplete(); }
float Tween::Duration() const { return *this ? static_cast<float>(timeline->Duration()) : 0; }

Tween Tween::Eased(Ease ease, float factor) const {
  return With([&](Timeline& self) {
    self.Ease = ease;
    self.EaseFactor = factor;
  });
}

Tween Tween::Delayed(float seconds) const {
  // The delay passes once, before the first loop, and is not repeated.
  return With([&](Timeline& self) { self.Delay = std::max(seconds, 0.0f); });
}

Tween Tween::Looped(int count, LoopType type) const {
  return With([&](Timeline& self) {
    // Counts below 1 become a single loop, unless the count is Endless.
    self.LoopCount = count == Endless ? Endless : std::max(count, 1);
    self.LoopType = type;
  });
}

Tween Tween::Kept() const {
  return With([](Timeline& self) { self.IsKept = true; });
}

Tween Tween::Unscaled() const {
  return With([](Timeline& self) { self.IsUnscaled = true; });
}

Tween Tween::AtSpeed(float timeScale) const {
  // At 0 the playhead stands still; a negative speed does not play backwards.
  return With([&](Timeline& self) { self.TimeScale = std::max(timeScale, 0.0f); });
}

Tween Tween::OwnedBy(const Trackable& owner) const {
  // There is one such place: a further call replaces the earlier second owner, while the first
  // owner stays.
  return With([&](Timeline& self) { self.SetSecondOwner(owner); });
}

Tween Tween::OnComplete(const Trackable& owner, Callback callback) const {
  return With([&](Timeline& self) {
    if (callback) self.Completed.Subscribe(owner, std::move(callback));
  });
}

// The empty interval moves the join time to the present end. Appending 1 second to a sequence of 2
// starts it at 2, and a Join after that starts at 2 as well.
Tween Tween::Append(Tween step) const { return AppendInterval(0).Join(step); }

Tween Tween::Join(Tween step) const {
  // With the sequence gone, the step would otherwise play on its own.
  if (!*this) step.Kill();
  return With([&](Timeline& self) {
    if (step) AsSequence(self).Join(*step.timeline);
  });
}

Tween Tween::Insert(float time, Tween step) const {
  if (!*this) step.Kill();
  return With([&](Timeline& self) {
    if (step) AsSequence(self).Insert(std::max(time, 0.0f), *step.timeline);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](Timeline& self) { AsSequence(self).AppendInterval(std::max(seconds, 0.0f)); });
}

Tween Tween::AppendCall(Callback callback) const {
  // The step has no length, so the callback runs as soon as the playhead reaches its place.
  return With([&](Timeline& self) { Append(CallStep(self, std::move(callback))); });
}

Tween Tween::InsertCall(float time, Callback callback) const {
  return With([&](Timeline& self) { Insert(time, CallStep(self, std::move(callback))); });
}

Tween Tween::Play() const {
  return With([](Timeline& self) { self.IsPaused = false; });
}

Tween Tween::Pause() const {
  return With([](Timeline& self) { self.IsPaused = true; });
}

Tween Tween::Rewind() const {
  return With([](Timeline& self) { self.Rewind(); });
}

// Rewind leaves the timeline paused, hence the Play. The delay is waited out again.
Tween Tween::Restart() const { return Rewind().Play(); }

void Tween::Complete() const {
  With([](Timeline& self) { self.Complete(); });
}

void Tween::Kill() const {
  With([](Timeline& self) { self.Kill(); });
}

void Tween::CompleteAndKill() const {
  With([](Timeline& self) {
    self.Complete();
    // Still needed after Complete, which leaves kept timelines alive and only rewinds endless
    // ones.
    self.Kill();
  });
}

Tween NewSequence(const Trackable& owner) { return Tween(Tweens::Get().Make<SequenceTimeline>(owner)); }

Tween CallAfter(const Trackable& owner, float seconds, Tween::Callback callback) {
  // A sequence without steps, which completes once its interval is over. Negative seconds count as
  // 0.
  return NewSequence(owner).AppendInterval(seconds).OnComplete(owner, std::move(callback));
}

// `show` must cope with values outside 0 to 1, since back and elastic eases overshoot and
// incremental loops go on past 1.
Tween TweenProgress(const Trackable& owner, float seconds, ProgressShow show) {
  return Tween(Tweens::Get().Make<ProgressTimeline>(owner, seconds, std::move(show)));
}

}  // namespace engine
