#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/entities/HybridEntity.h"

namespace game {

struct SceneObjectPoolCreationSettings {
  using Construct = std::function<HybridEntity&(game::PrefabId, int indexInPool, SceneObject& parent)>;

  game::PrefabId PrefabId{};
  Ref<SceneObject> PoolsRoot;
  std::string NamePostfix;
  Construct ConstructMethod;
  int Capacity = 0;
};

struct SceneObjectPoolRequestItemResult {
  int IndexInPool = 0;
  /// False when the instance had to be built.
  bool IsRecycled = false;
};

/// The instances of one template. Each keeps its index for good, and the one freed last is handed out first.
class SceneObjectPool {
 public:
  static constexpr int MinSize = 8;

  explicit SceneObjectPool(SceneObjectPoolCreationSettings settings);

  SceneObjectPoolRequestItemResult RequestItem();
  /// Adopts an object that was placed in the scene as an item in use, and returns its index.
  int LinkItem(SceneObject& object);
  /// Once for each request.
  void RecycleItemByIndex(int index) { requestedIndices.push_back(index); }

  /// The folder in which free instances wait.
  SceneObject& RootTransform() const { return *poolRootTransform; }

  std::vector<Ref<HybridEntity>> Items;

 private:
  int BuildItemAtEnd();
  int InitItemAtEnd(HybridEntity& item);

  PrefabId prefabId;
  Ref<SceneObject> poolRootTransform;
  SceneObjectPoolCreationSettings::Construct constructMethod;
  /// The stack of free indices.
  std::vector<int> requestedIndices;
};

}  // namespace game
