/*
 * Shows and hides the objects of unlockables by putting activation requests on their entities.
 * Init sets the starting state from the Unlocked mark, and Run then serves unlock events before
 * lock events.
 */
#include "presentation/appear/UnlockableSystem.h"

#include "core/entities/HybridEntity.h"
#include "core/lifecycle/Lifecycle.h"
#include "presentation/appear/VisualAppearable.h"

namespace game {

void UnlockableSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  for (int unlockable : *unlockables) {
    for (const auto& part : GetComponent<Unlockable>(unlockable).UnlockedStateEntities) {
      if (Has<Unlocked>(unlockable)) {
        AddOrGetComponent<ActivateSceneObjectRequest>(part->Entity());
      } else {
        AddOrGetComponent<DeactivateSceneObjectRequest>(part->Entity());
      }
    }
  }
}

void UnlockableSystem::Run(EcsSystems&) {
  for (int unlockable : *unlockEvents) {
    for (const auto& part : GetComponent<Unlockable>(unlockable).UnlockedStateEntities) {
      AddOrGetComponent<ActivateSceneObjectRequest>(part->Entity());
      if (Has<VisualAppearable>(part->Entity())) AddOrGetComponent<AppearAnimationRequest>(part->Entity());
    }
    AddOrGetComponent<Unlocked>(unlockable);
    // Left in place, the event would match again on the next run and replay the appearing.
    RemoveComponent<UnlockEvent>(unlockable);
  }
  for (int unlockable : *lockEvents) {
    // Locking takes away the mark alone and leaves the objects as they are. With both events in
    // one run, the entity ends up without the mark.
    RemoveComponent<Unlocked>(unlockable);
    RemoveComponent<LockEvent>(unlockable);
  }
}

}  // namespace game
