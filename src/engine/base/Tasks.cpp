/*
 * Carries out posted actions and moves tasks forward, both within `RunDue`. `Start` and `Delay`
 * share one pending list: a delay is a task whose worker has already succeeded, so that only its
 * due time holds it back. Each pass launches the work that is due, then reads the worker's shared
 * status and ends the whole task once that has ended.
 */
#include "engine/base/Tasks.h"

#include <thread>
#include <utility>

#include "engine/base/Clock.h"

namespace engine {
namespace {

void DoWork(const Tasks::Action& work, const Task& worker) {
  try {
    work();
    worker.End(TaskStatus::Succeeded);
  } catch (const std::exception&) {
    worker.End(TaskStatus::Failed);
  }
}

}  // namespace

void Tasks::Post(Ticket owner, Action action) {
  const std::scoped_lock lock(postedMutex);
  posted.emplace_back(owner, std::move(action));
}

Task Tasks::Start(const Trackable& owner, Action work, Action then) {
  pending.push_back({owner.Life(), RealTime(), std::move(work), std::move(then), Task(), Task()});
  return pending.back().Whole;
}

Task Tasks::Delay(const Trackable& owner, double seconds, Action then) {
  pending.push_back(
      {owner.Life(), RealTime() + seconds, {}, std::move(then), Task(TaskStatus::Succeeded), Task()});
  return pending.back().Whole;
}

void Tasks::RunDue() {
  std::unique_lock lock(postedMutex);
  const auto actions = std::exchange(posted, {});
  // Unlocked before the actions run, so that an action may itself post without deadlock; what it
  // posts waits for the next call.
  lock.unlock();
  for (const auto& [owner, action] : actions) {
    if (owner.IsValid()) action();
  }

  // Moved out first, since a continuation may start further tasks.
  std::vector<Pending> known = std::exchange(pending, {});
  std::erase_if(known, [this](Pending& task) { return Advance(task); });
  known.insert(known.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
  pending = std::move(known);
}

bool Tasks::Advance(Pending& task) const {
  if (!task.Owner.IsValid()) {
    task.Whole.End(TaskStatus::Canceled);
    return true;
  }
  if (RealTime() < task.DueTime) return false;
  // The exchange leaves `Work` empty, so the work is launched once and later passes only poll its
  // status.
  if (Action work = std::exchange(task.Work, {})) {
    usesThreads ? std::thread(DoWork, std::move(work), task.Worker).detach() : DoWork(work, task.Worker);
  }
  if (!task.Worker.IsCompleted()) return false;
  task.Whole.End(task.Worker.Status());
  if (task.Then && task.Whole.Status() == TaskStatus::Succeeded) task.Then();
  return true;
}

}  // namespace engine
