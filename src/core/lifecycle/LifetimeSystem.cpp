/*
 * Advances each Lifetime by the frame time and marks the entity once TotalTime is reached.
 */
#include "core/lifecycle/LifetimeSystem.h"

namespace game {

void LifetimeSystem::Run(EcsSystems&) {
  for (int entity : *lifetimeEntities) {
    auto& lifetime = GetComponent<Lifetime>(entity);
    lifetime.CurrentTime += FrameTime();
    // With a TotalTime of 2 the entity goes on at 1.9 and ends at exactly 2.
    if (lifetime.CurrentTime < lifetime.TotalTime) continue;
    if (lifetime.EndLifetimeType == EndLifetimeType::Destroy) AddOrGetComponent<DestroyRequest>(entity);
    if (lifetime.EndLifetimeType == EndLifetimeType::Dead) AddOrGetComponent<Dead>(entity);
  }
}

}  // namespace game
