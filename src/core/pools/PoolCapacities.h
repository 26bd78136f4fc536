#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

enum class PrefabId;

struct PoolCapacity {
  game::PrefabId PrefabId{};
  /// The instances that are built with the pool.
  int Capacity = 0;

  STORED_FIELDS(PrefabId, Capacity)
};

class PoolCapacityData {
 public:
  STORED_FIELDS(poolCapacities)

  const std::vector<PoolCapacity>& PoolCapacities() const { return poolCapacities; }

 private:
  std::vector<PoolCapacity> poolCapacities;
};

/// One in each gameplay scene: the pools to fill when its world starts.
class PoolCapacitiesProvider final : public Component {
 public:
  STORED_FIELDS(poolCapacitiesData)

  std::vector<PoolCapacity> GetPoolCapacities() const {
    std::vector<PoolCapacity> all;
    for (const PoolCapacityData* data : poolCapacitiesData) {
      all.insert(all.end(), data->PoolCapacities().begin(), data->PoolCapacities().end());
    }
    return all;
  }

 private:
  std::vector<const PoolCapacityData*> poolCapacitiesData;
};

struct PoolsRootsData {
  /// The parent of produced objects that are given no other.
  Ref<SceneObject> Root;
  /// The parent of the pool folders.
  Ref<SceneObject> PoolsRoot;

  STORED_FIELDS(Root, PoolsRoot)

  void CheckData() const {}
};

}  // namespace game
