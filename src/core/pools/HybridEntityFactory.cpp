/*
 * Builds, hands out and takes back the scene objects that mirror entities, with one pool for each
 * template. Produce takes an item from a pool, poses it and gives it an entity; Recycle deletes
 * the entities and stores the object again. Objects placed in a scene come in through
 * RegisterEntity, and those without a known template stay outside the pools. Init must come first,
 * as it stores the lookup, world and roots that the rest works with.
 */
#include "core/pools/HybridEntityFactory.h"

#include <filesystem>
#include <stdexcept>

#include "core/entities/ComponentProvider.h"
#include "core/pools/PrefabsLookup.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/scene/Template.h"

namespace game {

void HybridEntityFactory::Init(const PrefabsLookup& lookup, std::vector<PoolCapacity> capacities,
                               EcsWorld& entityWorld, SceneObject& objectsRoot, SceneObject& foldersRoot) {
  // Kept by address, so the lookup must outlive its use by this factory.
  prefabsLookup = &lookup;
  poolCapacities = std::move(capacities);
  world = entityWorld;
  root = objectsRoot;
  poolsRoot = foldersRoot;
  // Pools come last, because creating one reads the capacities, lookup and folder root set above.
  for (const PoolCapacity& entry : poolCapacities) CreatePool(entry.PrefabId);
}

HybridEntity& HybridEntityFactory::Produce(PrefabId prefabId, SceneObject* parent, Vec3 position,
                                           Quat rotation, Vec3 scale) {
  SceneObjectPool& pool = GetOrCreatePool(prefabId);
  const int index = pool.RequestItem().IndexInPool;
  HybridEntity& hybridEntity = *pool.Items[index];
  SceneObject& object = hybridEntity.Object();
  object.SetParent(parent ? parent : &*root, Keep::LocalPose);
  object.SetLocalPosition(position);
  object.SetLocalRotation(rotation);
  object.SetLocalScale(scale);
  object.SetActive(true);
  // Comes last, so that a provider that reads the object finds it posed and active.
  SetupEntityInHybridEntity(hybridEntity);
  return hybridEntity;
}

void HybridEntityFactory::RegisterEntity(HybridEntity& hybridEntity) {
  // An object built by a pool already has its index, and gets its entity in Produce.
  if (hybridEntity.IndexInPool != HybridEntity::NotInPool) return;
  PrepareProvidersInHybridEntity(hybridEntity);
  // Without a known template the index stays NotInPool, and Recycle destroys the object instead of
  // storing it.
  if (prefabsLookup->Contains(hybridEntity.PrefabId)) {
    hybridEntity.IndexInPool = GetOrCreatePool(hybridEntity.PrefabId).LinkItem(hybridEntity.Object());
  }
  SetupEntityInHybridEntity(hybridEntity);
}

void HybridEntityFactory::Recycle(HybridEntity& hybridEntity) {
  if (prefabsLookup->Contains(hybridEntity.PrefabId)) {
    return ReturnToPool(hybridEntity, *pools[hybridEntity.PrefabId]);
  }
  // The objects inside go too, and their entities must not outlive them.
  for (HybridEntity* doomed : hybridEntity.Object().FindAllInChildren<HybridEntity>(Inactive::Include)) {
    world->DeleteEntity(doomed->Entity());
  }
  hybridEntity.Object().Destroy();
}

void HybridEntityFactory::ReturnToPool(HybridEntity& hybridEntity, SceneObjectPool& pool) {
  const int index = hybridEntity.IndexInPool;
  // Checked before anything changes: with 10 items the indices 0 to 9 pass, and NotInPool, which
  // is -1, fails.
  if (index < 0 || index >= std::ssize(pool.Items)) {
    throw std::out_of_range(fmt::format("Index in pool of out range. Index: {}. Pool length: {}. Frame: {}",
                                        index, pool.Items.size(), FrameCount()));
  }
  // The stored PackedEntity no longer unpacks after this, so the next setup creates a new entity.
  world->DeleteEntity(hybridEntity.Entity());
  for (const auto& child : hybridEntity.Children) {
    if (child) world->DeleteEntity(child->Entity());
  }
  SceneObject& object = hybridEntity.Object();
  object.SetActive(false);
  object.SetParent(&pool.RootTransform(), Keep::LocalPose);
  object.SetLocalPosition(HiddenPosition);
  pool.RecycleItemByIndex(index);
}

// A template with no listed capacity gets its pool here, on first demand.
SceneObjectPool& HybridEntityFactory::GetOrCreatePool(PrefabId prefabId) {
  SceneObjectPool* pool = GetPool(prefabId);
  return pool ? *pool : CreatePool(prefabId);
}

SceneObjectPool* HybridEntityFactory::GetPool(PrefabId prefabId) {
  const auto* pool = pools.Find(prefabId);
  return pool ? pool->get() : nullptr;
}

SceneObjectPool& HybridEntityFactory::CreatePool(PrefabId prefabId) {
  SceneObjectPoolCreationSettings settings{
      .PrefabId = prefabId,
      .PoolsRoot = poolsRoot,
      .NamePostfix = GetPoolNamePostfix(prefabId),
      .ConstructMethod = std::bind_front(&HybridEntityFactory::ConstructEntity, this),
      .Capacity = GetCapacity(prefabId)};
  return *pools.Add(prefabId, std::make_unique<SceneObjectPool>(std::move(settings)));
}

std::string HybridEntityFactory::GetPoolNamePostfix(PrefabId prefabId) const {
  // Drops folder and extension: "Units/Archer.prefab" gives "Archer".
  return std::filesystem::path((*prefabsLookup)[prefabId]).stem().string();
}

int HybridEntityFactory::GetCapacity(PrefabId prefabId) const {
  const auto entry = std::ranges::find(poolCapacities, prefabId, &PoolCapacity::PrefabId);
  return entry == poolCapacities.end() ? DefaultCapacity : entry->Capacity;
}

HybridEntity& HybridEntityFactory::ConstructEntity(PrefabId prefabId, int indexInPool,
                                                   SceneObject& parent) const {
  const auto& prefab = LoadAsset<Template>(AssetPath::ConvertToResourcesPath((*prefabsLookup)[prefabId]));
  auto& hybridEntity = prefab.Instantiate(&parent, HiddenPosition, {}).GetComponent<HybridEntity>();
  // Set on the instance because Recycle picks the pool by this value.
  hybridEntity.PrefabId = prefabId;
  PrepareProvidersInHybridEntity(hybridEntity);
  hybridEntity.IndexInPool = indexInPool;
  hybridEntity.Object().SetActive(false);
  return hybridEntity;
}

void HybridEntityFactory::PrepareProvidersInHybridEntity(HybridEntity& hybridEntity) {
  hybridEntity.CollectParts();
  for (const auto& provider : hybridEntity.ComponentsProviders) provider->Prepare(hybridEntity);
  // The children were collected just above, so they need no null check here, unlike in the later
  // setup.
  for (const auto& child : hybridEntity.Children) PrepareProvidersInHybridEntity(*child);
}

void HybridEntityFactory::SetupEntityInHybridEntity(HybridEntity& hybridEntity) {
  // A live entity of this world is kept, as when a nested object was set up with its parent and is
  // then registered itself.
  if (hybridEntity.World != world || hybridEntity.Entity() == EcsEntity::None) {
    CreateEntityAndLinkToHybridEntity(hybridEntity);
  }
  for (const auto& provider : hybridEntity.ComponentsProviders) provider->AddComponentToEntity(hybridEntity);
  for (const auto& child : hybridEntity.Children) {
    if (child) SetupEntityInHybridEntity(*child);
  }
}

void HybridEntityFactory::CreateEntityAndLinkToHybridEntity(HybridEntity& hybridEntity) {
  const int entity = world->NewEntity();
  // Added before the providers run, so that they find the way to the object on the entity.
  world->Add<HybridEntityRef>(entity).HybridEntity = hybridEntity;
  hybridEntity.World = world;
  hybridEntity.PackedEntity = world->Pack(entity);
}

}  // namespace game
