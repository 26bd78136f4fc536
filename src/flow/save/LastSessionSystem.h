#pragma once

#include "core/System.h"
#include "flow/state/SuspendSystem.h"

namespace game {

/// Counts the play time across launches, reports each of its milestones once, and notes when play stopped.
class LastSessionSystem final : public UpdateSystem, public IEcsSuspendSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Suspend() override;

 private:
  /// The next milestone to report.
  std::size_t totalSecondsIndex = 0;
};

}  // namespace game
