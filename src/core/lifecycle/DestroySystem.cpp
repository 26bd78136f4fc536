/*
 * Works through the entities with a DestroyRequest: each first leaves its effect, then its object
 * goes to the factory, which deletes the entity.
 */
#include "core/lifecycle/DestroySystem.h"

#include "core/pools/HybridEntityFactory.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Transformable.h"

namespace game {

namespace {

void ProduceEffect(HybridEntityFactory& factory, int entity) {
  const auto* effect = FindComponent<EffectOnDestroy>(entity);
  if (!effect || effect->EffectPrefabId == PrefabId::None) return;
  const SceneObject& transform = TransformOf(entity);
  // An unrotated object at (5, 0, 0) with the offset (0, 1, 0) produces its effect at (5, 1, 0).
  factory.Produce(effect->EffectPrefabId,
                  transform.Position() + transform.LocalRotation() * effect->EffectOffset);
}

}  // namespace

void DestroySystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  ProcessEntitiesToDestroy();
}

void DestroySystem::ProcessEntitiesToDestroy() {
  for (int entity : *entitiesToDestroyFilter) {
    HybridEntity* hybridEntity = GetComponent<HybridEntityRef>(entity).HybridEntity.Get();
    if (!hybridEntity) {  // It was destroyed with its parent, as a pointer is with its button.
      Dispose(entity);
      continue;
    }
    auto& factory = Shared<HybridEntityFactory>::Get();
    // Must come before Recycle, which hides the object and deletes the entity that holds the
    // effect.
    ProduceEffect(factory, entity);
    factory.Recycle(*hybridEntity);
  }
}

}  // namespace game
