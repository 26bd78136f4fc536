#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// What a suspended routine waits for.
struct Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  Kind For = Kind::GameTime;
  float Seconds = 0;
  bool (*IsOver)(const void* predicate) = nullptr;
  const void* Predicate = nullptr;
};

class RunningRoutine;

/// A stepped routine: a coroutine that does nothing until it is started with `StartRoutine` or awaited by
/// another routine, which then goes on as soon as it ends. Give a routine its arguments by value, and never
/// write one as a capturing lambda: both would be gone by its second step.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().Caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { Error = std::current_exception(); }

    RunningRoutine* Runner = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle.promise().Runner = caller.promise().Runner;
    handle.promise().Caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().Error) std::rethrow_exception(handle.promise().Error);
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// A started routine; hold it as a `RoutineHandle`, which reads as empty once the routine is over.
class RunningRoutine final : public Trackable {
 public:
  RunningRoutine(const Trackable& owner, Routine routine);

  /// No further step runs. A routine that stops itself finishes its current step.
  void Stop() { Expire(); }

  void Suspend(Routine::Handle step, const Wait& next);

 private:
  friend class Routines;

  bool IsOver() const { return IsExpired() || !owner.IsValid(); }
  bool IsDue() const;
  void Step();

  Ticket owner;
  Routine root;
  Routine::Handle nextStep;
  Wait wait;
  double waitEnd = 0;
  std::int64_t waitFrame = 0;
};

using RoutineHandle = Ref<RunningRoutine>;

/// Runs the routine's first step at once, and the others as their waits end, for as long as `owner` lives.
RoutineHandle StartRoutine(const Trackable& owner, Routine routine);

/// Stops the routine if it still runs, and empties the handle.
void StopRoutine(RoutineHandle& routine);

class WaitAwaiter : public std::suspend_always {
 public:
  explicit WaitAwaiter(Wait wait) : wait(wait) {}
  void await_suspend(Routine::Handle step) const { step.promise().Runner->Suspend(step, wait); }

 private:
  Wait wait;
};

template <class Predicate, bool EndsOn>
class ConditionAwaiter : public std::suspend_always {
  // g++ 12 copies the temporaries of a co_await expression bit by bit.
  static_assert(std::is_trivially_copyable_v<Predicate>,
                "Capture by reference: a routine's locals outlive the wait");

 public:
  explicit ConditionAwaiter(Predicate predicate) : predicate(predicate) {}
  void await_suspend(Routine::Handle step) const {
    const auto isOver = [](const void* test) {
      return static_cast<bool>((*static_cast<const Predicate*>(test))()) == EndsOn;
    };
    step.promise().Runner->Suspend(step, {Wait::Kind::Condition, 0, isOver, &predicate});
  }

 private:
  Predicate predicate;
};

/// Waits for game time, and at least for the next frame.
inline WaitAwaiter Seconds(float seconds) { return WaitAwaiter({Wait::Kind::GameTime, seconds}); }
inline WaitAwaiter RealSeconds(float seconds) { return WaitAwaiter({Wait::Kind::RealTime, seconds}); }
inline WaitAwaiter NextFrame() { return Seconds(0); }
/// Waits until the frame has been drawn; from there, until the next one has.
inline WaitAwaiter EndOfFrame() { return WaitAwaiter({Wait::Kind::EndOfFrame}); }
inline Routine EndOfFrames(int count) {
  for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

/// Conditions are tested once a frame, after the per-frame callbacks and the tweens.
template <class Predicate>
ConditionAwaiter<Predicate, true> Until(Predicate predicate) {
  return ConditionAwaiter<Predicate, true>(predicate);
}

template <class Predicate>
ConditionAwaiter<Predicate, false> While(Predicate predicate) {
  return ConditionAwaiter<Predicate, false>(predicate);
}

}  // namespace engine
