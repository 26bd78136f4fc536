#include "presentation/appear/VfxDestructionSystem.h"

#include "core/lifecycle/Lifecycle.h"

namespace game {

void VfxDestructionSystem::Run(EcsSystems&) {
  if (requests->IsEmpty()) return;
  for (int effect : *effects) AddOrGetComponent<DestroyRequest>(effect);
  RemoveAllEntities(*requests);
}

}  // namespace game
