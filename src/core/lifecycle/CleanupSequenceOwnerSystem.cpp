#include "core/lifecycle/CleanupSequenceOwnerSystem.h"

namespace game {

namespace {

void KillSequences(EcsFilter& owners) {
  for (int entity : owners) {
    const auto& owner = GetComponent<SequenceOwner>(entity);
    owner.IsCompleteOnKill ? owner.Sequence.CompleteAndKill() : owner.Sequence.Kill();
  }
}

}  // namespace

void CleanupSequenceOwnerSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  Run(systems);
}

void CleanupSequenceOwnerSystem::Run(EcsSystems&) { KillSequences(*sequenceOwnersWithDestroyRequestFilter); }

void CleanupSequenceOwnerSystem::Destroy(EcsSystems&) { KillSequences(*sequenceOwnersFilter); }

}  // namespace game
