/*
 * Passes each call on to the shared factory, which must already be in its slot, or Get throws. A
 * null parent puts the object under the factory's root.
 */
#include "core/pools/FactoryHelper.h"

#include "core/pools/HybridEntityFactory.h"

namespace game {

HybridEntity& FactoryHelper::Produce(PrefabId prefabId, Vec3 position, Quat rotation, Vec3 scale) {
  return Produce(prefabId, nullptr, position, rotation, scale);
}

HybridEntity& FactoryHelper::Produce(PrefabId prefabId, SceneObject* parent, Vec3 position, Quat rotation,
                                     Vec3 scale) {
  return Shared<HybridEntityFactory>::Get().Produce(prefabId, parent, position, rotation, scale);
}

}  // namespace game
