#pragma once

#include <optional>

#include "core/entities/EntityExtensions.h"
#include "engine/scene/SceneObject.h"

namespace game {

struct Transformable {
  Ref<SceneObject> Transform;
};

inline SceneObject& TransformOf(int entity) { return *GetComponent<Transformable>(entity).Transform; }
inline Vec3 PositionOf(int entity) { return TransformOf(entity).Position(); }

/// Distances in the world, between entities that have a `Transformable`.
namespace TransformableHelper {

inline float GetSqrDistance(const Transformable& transformable, Vec3 point) {
  return SqrLength(transformable.Transform->Position() - point);
}
inline float GetSqrDistance(int entity, Vec3 point) { return SqrLength(PositionOf(entity) - point); }
inline float GetSqrDistance(int entity1, int entity2) { return GetSqrDistance(entity1, PositionOf(entity2)); }

inline float GetDistance(int entity, Vec3 point) { return std::sqrt(GetSqrDistance(entity, point)); }
inline float GetDistance(int entity1, int entity2) { return GetDistance(entity1, PositionOf(entity2)); }

/// These two consider only what is nearer than the maximum, and give `EcsEntity::None` when nothing is. Of
/// equals, the earlier in the filter wins.
int GetNearest(EcsFilter& filter, Vec3 point, std::optional<float> maxSqrDistance = {});
int GetFarthest(EcsFilter& filter, Vec3 point, std::optional<float> maxSqrDistance = {});

}  // namespace TransformableHelper
}  // namespace game
