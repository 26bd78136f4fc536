/*
 * Kills the sequences of entities marked for destruction, at Init and in every frame, and those of
 * all owners at the end. It has to run before DestroySystem, whose recycling deletes the entity
 * together with its SequenceOwner.
 */
#include "core/lifecycle/CleanupSequenceOwnerSystem.h"

namespace game {

namespace {

void KillSequenceIfPossible(int entity) {
  const auto& owner = GetComponent<SequenceOwner>(entity);
  owner.IsCompleteOnKill ? owner.Sequence.CompleteAndKill() : owner.Sequence.Kill();
}

}  // namespace

void CleanupSequenceOwnerSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  ProcessSequenceOwners();
}

void CleanupSequenceOwnerSystem::Destroy(EcsSystems&) {
  for (int entity : *sequenceOwnersFilter) KillSequenceIfPossible(entity);
}

void CleanupSequenceOwnerSystem::ProcessSequenceOwners() {
  for (int entity : *sequenceOwnersWithDestroyRequestFilter) KillSequenceIfPossible(entity);
}

}  // namespace game
