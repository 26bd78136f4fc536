#pragma once

#include <functional>
#include <optional>

#include "engine/base/InlineFunction.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;

/// What the next loop does: starts over, runs back, or (not in sequences) adds the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

/// What a progress tween calls with the eased progress. It is kept in the tween, so that a tween made from
/// spare memory allocates nothing.
using ProgressShow = InlineFunction<void(float), 128>;

/// A loop count.
inline constexpr int Endless = -1;

/// A handle to a tween or a sequence, which plays from the next tween step on. The handle reads as empty once
/// the tween is killed, has lost its owner or has been put into a sequence; every operation on an empty one
/// does nothing. Callbacks may start, control and kill any tween, their own included.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(Timeline& timeline);

  explicit operator bool() const { return Find() != nullptr; }
  /// Neither paused nor complete.
  bool IsPlaying() const;
  /// Only a `Kept` tween outlives its completion.
  bool IsComplete() const;
  /// In seconds, with the delay and all loops.
  float Duration() const;

  // Settings

  Tween Eased(Ease ease, float factor = DefaultEaseFactor) const;
  /// Waits before the first loop; start values are taken after the wait.
  Tween Delayed(float seconds) const;
  /// `count` is the number of passes, so there and back is 2.
  Tween Looped(int count, LoopType type = LoopType::Restart) const;
  /// Turns auto-kill off: the tween stays when complete, to be asked or played again.
  Tween Kept() const;
  /// Runs on real time, whatever the game's time scale.
  Tween Unscaled() const;
  /// The tween's own time scale.
  Tween AtSpeed(float timeScale) const;
  /// Makes the tween end with `owner` too, besides the owner or target that it was made with.
  Tween OwnedBy(const Trackable& owner) const;
  /// Adds a callback, which is dropped if `owner` ends first.
  Tween OnComplete(const Trackable& owner, Callback callback) const;

  // Building a sequence, also while it runs. A step follows the sequence's clock and cannot be endless.

  /// Puts `step` after everything so far.
  Tween Append(Tween step) const;
  /// Starts `step` together with what was appended last.
  Tween Join(Tween step) const;
  Tween Insert(float time, Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCall(Callback callback) const;
  Tween InsertCall(float time, Callback callback) const;

  // Control

  Tween Play() const;
  Tween Pause() const;
  /// Puts the start values back and pauses before the delay.
  Tween Rewind() const;
  /// Rewinds and plays.
  Tween Restart() const;
  /// Jumps to the end, running every callback still to come. An endless tween is rewound instead.
  void Complete() const;
  /// Stops where it is, without any callback.
  void Kill() const;
  void CompleteAndKill() const;

 private:
  Timeline* Find() const;
  template <class Change>
  Tween With(Change change) const;

  Ref<Timeline> timeline;
};

/// An empty sequence; its ease is linear. A step whose target is destroyed is passed over.
Tween NewSequence(const Trackable& owner);

/// A delayed call, on game time unless made `Unscaled`.
Tween CallAfter(const Trackable& owner, float seconds, Tween::Callback callback);

/// Calls `show` with the eased progress: 0 at the start, 1 at the end, beyond when it overshoots.
Tween TweenProgress(const Trackable& owner, float seconds, ProgressShow show);

/// Takes a number, vector or colour from what `get` gives when the tween starts to `to`.
template <class T, class Getter, class Setter>
Tween TweenProperty(const Trackable& owner, Getter get, Setter set, T to, float seconds) {
  return TweenProgress(owner, seconds, [get, set, to, from = std::optional<T>()](float progress) mutable {
    if (!from) from = get();
    set(progress == 1 ? to : static_cast<T>(*from + (to - *from) * progress));
  });
}

/// Passes `set` the values between two given ones.
template <class T, class Setter>
Tween TweenValue(const Trackable& owner, T from, T to, float seconds, Setter set) {
  return TweenProperty(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace engine
