/*
 * Readies the scene for producing objects: it hands the factory its lookup, capacities, world and
 * roots, then registers the hybrid objects found in the scenes. The shared slots it reads must be
 * filled before Init, because Get throws on an empty one.
 */
#include "core/lifecycle/HybridEntitiesFlowSystem.h"

#include "core/pools/HybridEntityFactory.h"
#include "core/pools/PrefabsLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"

namespace game {

void HybridEntitiesFlowSystem::Init(EcsSystems& systems) {
  InitSystem::Init(systems);
  // The factory comes first, since registration uses the lookup, pools and world that it receives
  // here.
  InitHybridEntityFactory();
  RegisterExistingOnSceneHybridEntities();
}

void HybridEntitiesFlowSystem::InitHybridEntityFactory() {
  const auto& roots = Shared<PoolsRootsData>::Get();
  Shared<HybridEntityFactory>::Get().Init(Shared<PrefabsLookup>::Get(),
                                          Shared<PoolCapacitiesProvider>::Get().GetPoolCapacities(), *World,
                                          *roots.Root, *roots.PoolsRoot);
  LogInfo("HybridEntityFactory inited");
}

void HybridEntitiesFlowSystem::RegisterExistingOnSceneHybridEntities() {
  LogInfo("Registering Entities...");
  const auto placed = Scenes::Get().FindAll<HybridEntity>();
  for (HybridEntity* hybridEntity : placed) Shared<HybridEntityFactory>::Get().RegisterEntity(*hybridEntity);
  LogInfo("Hybrid entities registered. Total: {}", placed.size());
}

}  // namespace game
