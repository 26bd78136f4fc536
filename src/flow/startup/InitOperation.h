#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/routines/Routine.h"

namespace game {

class InitOperation;

/// The operations that go on in the background, for `WaitForOperations`.
struct InitOperationsProgress {
  std::vector<const InitOperation*> MustCompleteOperations;
  std::vector<const InitOperation*> OperationsWithTimeout;
};

/// One step of the start-up.
class InitOperation {
 public:
  virtual ~InitOperation() = default;

  /// The title screen advances, and a frame is shown, after an expensive operation.
  virtual bool IsExpensive() const { return false; }
  /// The start-up goes on as soon as an asynchronous operation has started.
  virtual bool IsAsync() const { return false; }
  bool IsCompleted() const { return isCompleted; }

  Routine ExecuteCoroutine(InitOperationsProgress& operationsProgress) {
    if (IsAsync()) operationsProgress.OperationsWithTimeout.push_back(this);
    co_await Execute(operationsProgress);
    isCompleted = true;
  }

 private:
  virtual Routine Execute(const InitOperationsProgress&) { co_return; }

  bool isCompleted = false;
};

}  // namespace game
