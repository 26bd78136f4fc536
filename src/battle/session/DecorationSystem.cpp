/*
 * Nothing happens without a request; with one, the old decorations go first, so that the newly
 * produced prefab is not destroyed with them.
 */
#include "battle/session/DecorationSystem.h"

#include "battle/session/Battlefield.h"
#include "core/lifecycle/Destroying.h"
#include "core/pools/FactoryHelper.h"
#include "economy/eras/ErasData.h"

namespace game {

void DecorationSystem::Run(EcsSystems&) {
  if (!TakeRequests(*requests)) return;
  DestroyAll(*decorations);
  FactoryHelper::Produce(EnemyEra().DecorationPrefabId, Vec3());
}

}  // namespace game
