/*
 * Walks a scene object's tree to gather its providers and nearest nested hybrid objects, and finds
 * an entity by its template.
 */
#include "core/entities/HybridEntity.h"

#include <stdexcept>

#include "core/entities/ComponentProvider.h"
#include "engine/scene/SceneObject.h"

namespace game {

void HybridEntity::CollectParts() {
  // Cleared first, so that a second call does not list the parts twice.
  ComponentsProviders.clear();
  Children.clear();
  Collect(Object());
}

void HybridEntity::Collect(const SceneObject& from) {
  for (const auto& component : from.Components()) {
    if (auto* provider = dynamic_cast<BaseComponentProvider*>(component.get())) {
      ComponentsProviders.emplace_back(provider);
    }
  }
  for (const auto& child : from.Children()) {
    if (auto* nested = child->FindComponent<HybridEntity>()) {
      // The walk stops here: with A above B above C, A lists B, and B lists C when it collects its
      // own parts.
      Children.emplace_back(nested);
    } else {
      Collect(*child);
    }
  }
}

int EntityHelper::FindEntityByPrefabId(EcsFilter& filter, PrefabId prefabId) {
  for (int entity : filter) {
    if (GetComponent<HybridEntityRef>(entity).HybridEntity->PrefabId == prefabId) return entity;
  }
  throw std::logic_error(
      fmt::format("Squad unit entity not found. PrefabId: {}", static_cast<int>(prefabId)));
}

}  // namespace game
