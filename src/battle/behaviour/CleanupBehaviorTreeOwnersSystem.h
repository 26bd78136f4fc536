#pragma once

#include "core/System.h"

namespace game {

struct BehaviourTreeOwner;
struct DestroyRequest;

/// Releases the behaviour trees of entities that are being destroyed, and all of them when the world ends.
class CleanupBehaviorTreeOwnersSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  Filter<BehaviourTreeOwner> owners;
  Filter<BehaviourTreeOwner, DestroyRequest> ownersToDestroy;
};

}  // namespace game
