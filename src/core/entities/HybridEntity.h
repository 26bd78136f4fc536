#pragma once

#include <vector>

#include "core/entities/EntityExtensions.h"
#include "engine/scene/Component.h"

namespace game {

class BaseComponentProvider;
enum class PrefabId;

/// Ties a scene object to an entity, which the object's providers fill. A pooled object gets a new entity
/// for each use.
class HybridEntity final : public Component {
 public:
  static constexpr int NotInPool = -1;

  STORED_FIELDS(PrefabId)

  /// The live entity, or `EcsEntity::None`.
  int Entity() const {
    return World ? World->Unpack(PackedEntity).value_or(EcsEntity::None) : EcsEntity::None;
  }

  /// Finds `ComponentsProviders` and `Children` in the object as it stands now.
  void CollectParts();

  /// The providers of this object, then of the descendants that are not inside another hybrid object.
  std::vector<Ref<BaseComponentProvider>> ComponentsProviders;
  /// The template that the object was made from. The factory sets it; an object placed in a scene states it
  /// if it should join that template's pool.
  game::PrefabId PrefabId{};
  int IndexInPool = NotInPool;
  Ref<EcsWorld> World;
  engine::PackedEntity PackedEntity;
  /// The nearest hybrid objects inside this one, as it was built.
  std::vector<Ref<HybridEntity>> Children;

 private:
  void Collect(const SceneObject& from);
};

/// On every entity that mirrors a scene object: the way to that object.
struct HybridEntityRef {
  Ref<game::HybridEntity> HybridEntity;
};

/// The scene object of an entity that has a `HybridEntityRef`.
inline SceneObject& ObjectOf(int entity) {
  return GetComponent<HybridEntityRef>(entity).HybridEntity->Object();
}

namespace EntityHelper {

/// The filter's first entity that was made from that template; throws when there is none. The filter must
/// include `HybridEntityRef`.
int FindEntityByPrefabId(EcsFilter& filter, PrefabId prefabId);

}  // namespace EntityHelper
}  // namespace game
