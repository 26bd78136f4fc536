#pragma once

#include <memory>
#include <vector>

#include "flow/startup/InitOperation.h"

namespace game {

/// The operations of the start-up, in their order.
std::vector<std::unique_ptr<InitOperation>> CreateInitOperations();

class ShowTitleScreen final : public InitOperation {
  Routine Execute(const InitOperationsProgress&) override;
};

/// Wakes the publisher's layer.
class EnableVelkaro final : public InitOperation {
  bool IsExpensive() const override { return true; }
  Routine Execute(const InitOperationsProgress&) override;
};

/// Waits, without a time-out, while that layer collects consent and starts analytics.
class WaitForVelkaro final : public InitOperation {
  bool IsExpensive() const override { return true; }
  Routine Execute(const InitOperationsProgress&) override;
};

class InitEngineServices final : public InitOperation {
  bool IsAsync() const override { return true; }
  Routine Execute(const InitOperationsProgress&) override;
};

/// Starts the remote configuration.
class InitFirebase final : public InitOperation {
  bool IsExpensive() const override { return true; }
  bool IsAsync() const override { return true; }
  Routine Execute(const InitOperationsProgress&) override;
};

class InitGameEnvironmentDefaults final : public InitOperation {
  Routine Execute(const InitOperationsProgress&) override;
};

/// Finds or creates the services and registers them.
class InitServices final : public InitOperation {
  bool IsExpensive() const override { return true; }
  Routine Execute(const InitOperationsProgress&) override;
};

/// Waits for the asynchronous operations, but for those with a time-out only so long.
class WaitForOperations final : public InitOperation {
  static constexpr double TimeoutInSeconds = 5;

  bool IsExpensive() const override { return true; }
  Routine Execute(const InitOperationsProgress& progress) override;
};

class InitData final : public InitOperation {
  Routine Execute(const InitOperationsProgress&) override;
};

class InitServicesThatDependentOnPreviousInitSteps final : public InitOperation {
  bool IsExpensive() const override { return true; }
  Routine Execute(const InitOperationsProgress&) override;
};

/// The publisher's layer collects these consents itself, so there is nothing to wait for.
class WaitForGDPR final : public InitOperation {};
class WaitForIDFA final : public InitOperation {};

}  // namespace game
