#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {

/// Stops the sequence of every owner that is being destroyed, and all of them when the world ends.
class CleanupSequenceOwnerSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override { ProcessSequenceOwners(); }
  void Destroy(EcsSystems&) override;

 private:
  void ProcessSequenceOwners();

  Filter<SequenceOwner> sequenceOwnersFilter;
  Filter<SequenceOwner, DestroyRequest> sequenceOwnersWithDestroyRequestFilter;
};

}  // namespace game
