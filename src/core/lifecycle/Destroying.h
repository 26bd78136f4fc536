#pragma once

#include "core/entities/Filter.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Transformable.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Gives every entity of the filter a `DestroyRequest`, unless it has one.
inline void DestroyAll(EcsFilter& filter) {
  for (int entity : filter) AddOrGetComponent<DestroyRequest>(entity);
}

/// For a pooled object that hangs below another, so that each goes back to its own pool.
inline void DetachAndDestroy(int entity) {
  TransformOf(entity).SetParent(nullptr);
  AddOrGetComponent<DestroyRequest>(entity);
}

}  // namespace game
