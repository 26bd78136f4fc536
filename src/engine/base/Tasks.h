#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Module.h"
#include "engine/base/Ref.h"

namespace engine {

enum class TaskStatus { Running, Succeeded, Failed, Canceled };

/// A handle to work that ends later. Copies share one status, which any thread may read or set.
class Task {
 public:
  explicit Task(TaskStatus initial = TaskStatus::Running)
      : status(std::make_shared<std::atomic<TaskStatus>>(initial)) {}

  TaskStatus Status() const { return *status; }
  /// True once the task has ended, however it did.
  bool IsCompleted() const { return Status() != TaskStatus::Running; }
  void End(TaskStatus outcome) const { *status = outcome; }

 private:
  std::shared_ptr<std::atomic<TaskStatus>> status;
};

/// The main-thread queue and the worker tasks. Nobody waits for a worker when the engine ends.
class Tasks final : public Module<Tasks> {
 public:
  using Action = std::function<void()>;

  /// Without threads, work is done on the main thread when it falls due, so that a run repeats exactly.
  explicit Tasks(bool usesThreads) : usesThreads(usesThreads) {}

  /// Runs the action on the main thread at the start of the next frame, if its owner still lives. Any thread
  /// may post, with a ticket that was taken on the main thread.
  void Post(Ticket owner, Action action);

  /// Runs `work` on a worker, then `then` on the main thread. The task fails instead if the work throws, and
  /// is canceled if its owner ends first. The work must own all that it touches, as it may outlive the
  /// engine.
  Task Start(const Trackable& owner, Action work, Action then = {});

  /// Runs `then` on the main thread after that much real time, if its owner still lives.
  Task Delay(const Trackable& owner, double seconds, Action then);

  /// The queue's step of the frame.
  void RunDue();

 private:
  struct Pending {
    Ticket Owner;
    double DueTime = 0;
    Action Work, Then;
    /// `Worker` ends with the work, `Whole` once the main thread has taken note.
    Task Worker, Whole;
  };

  /// True when the task is over.
  bool Advance(Pending& task) const;

  bool usesThreads;
  std::vector<Pending> pending;
  std::mutex postedMutex;
  std::vector<std::pair<Ticket, Action>> posted;
};

}  // namespace engine
