/*
 * Destroys the effect entities when a run finds a request for it.
 */
#include "presentation/appear/VfxDestructionSystem.h"

#include "core/lifecycle/Destroying.h"

namespace game {

void VfxDestructionSystem::Run(EcsSystems&) {
  if (TakeRequests(*requests)) DestroyAll(*effects);
}

}  // namespace game
