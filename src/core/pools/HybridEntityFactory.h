#pragma once

#include <memory>
#include <vector>

#include "core/pools/PoolCapacities.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/base/OrderedMap.h"

namespace game {

class PrefabsLookup;

/// Turns a template id into a hybrid object with a live entity, and takes the object back into its pool. Each
/// gameplay scene has its own.
class HybridEntityFactory {
 public:
  static constexpr int DefaultCapacity = 0;
  /// Where free instances are parked.
  static constexpr Vec3 HiddenPosition{-10000};

  /// Builds the listed pools.
  void Init(const PrefabsLookup& lookup, std::vector<PoolCapacity> capacities, EcsWorld& entityWorld,
            SceneObject& objectsRoot, SceneObject& foldersRoot);

  /// The pose is local to `parent`, or with null to the root. The object is enabled before it has its entity.
  HybridEntity& Produce(PrefabId prefabId, SceneObject* parent, Vec3 position, Quat rotation = {},
                        Vec3 scale = Vec3(1));
  HybridEntity& Produce(PrefabId prefabId, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1)) {
    return Produce(prefabId, nullptr, position, rotation, scale);
  }

  /// Gives an entity to an object that was placed in the scene. One of a listed template joins its pool.
  void RegisterEntity(HybridEntity& hybridEntity);

  /// Deletes the object's entity and returns it to its pool, or destroys it when it has none. For
  /// `DestroySystem`: everyone else adds a `DestroyRequest`.
  void Recycle(HybridEntity& hybridEntity);

 private:
  SceneObjectPool& CreatePool(PrefabId prefabId);
  SceneObjectPool& GetOrCreatePool(PrefabId prefabId);
  /// Null when the template has none yet.
  SceneObjectPool* GetPool(PrefabId prefabId);
  std::string GetPoolNamePostfix(PrefabId prefabId) const;
  int GetCapacity(PrefabId prefabId) const;
  HybridEntity& ConstructEntity(PrefabId prefabId, int indexInPool, SceneObject& parent) const;
  void ReturnToPool(HybridEntity& hybridEntity, SceneObjectPool& pool);

  /// These two go on to the hybrid objects inside.
  static void PrepareProvidersInHybridEntity(HybridEntity& hybridEntity);
  void SetupEntityInHybridEntity(HybridEntity& hybridEntity);
  void CreateEntityAndLinkToHybridEntity(HybridEntity& hybridEntity);

  const PrefabsLookup* prefabsLookup = nullptr;
  std::vector<PoolCapacity> poolCapacities;
  Ref<EcsWorld> world;
  Ref<SceneObject> root;
  Ref<SceneObject> poolsRoot;
  OrderedMap<PrefabId, std::unique_ptr<SceneObjectPool>> pools;
};

}  // namespace game
