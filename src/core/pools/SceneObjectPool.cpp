/*
 * Keeps the instances of a template in a list that only grows, with a stack of the indices that
 * are free. A request pops an index or, when the stack is empty, builds a new instance at the end.
 */
#include "core/pools/SceneObjectPool.h"

#include "engine/scene/SceneObject.h"

namespace game {

SceneObjectPool::SceneObjectPool(SceneObjectPoolCreationSettings settings)
    : prefabId(settings.PrefabId),
      poolRootTransform(SceneObject::Create("Pool-" + settings.NamePostfix, settings.PoolsRoot.Get())),
      constructMethod(std::move(settings.ConstructMethod)) {
  Items.reserve(std::max(MinSize, settings.Capacity));
  // Building and freeing in turn leaves the highest index on top: with a capacity of 3, the first
  // request gets 2.
  for (int i = 0; i < settings.Capacity; ++i) RecycleItemByIndex(BuildItemAtEnd());
}

SceneObjectPoolRequestItemResult SceneObjectPool::RequestItem() {
  if (requestedIndices.empty()) return {BuildItemAtEnd(), false};
  const int index = requestedIndices.back();
  requestedIndices.pop_back();
  return {index, true};
}

int SceneObjectPool::LinkItem(SceneObject& object) {
  return InitItemAtEnd(object.GetComponent<HybridEntity>());
}

int SceneObjectPool::BuildItemAtEnd() {
  return InitItemAtEnd(constructMethod(prefabId, static_cast<int>(Items.size()), RootTransform()));
}

int SceneObjectPool::InitItemAtEnd(HybridEntity& item) {
  Items.emplace_back(item);
  // Room for as many indices as items, so that freeing one need not allocate.
  requestedIndices.reserve(Items.capacity());
  return static_cast<int>(Items.size()) - 1;
}

}  // namespace game
