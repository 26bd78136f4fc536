/*
 * Finds the nearest or farthest entity of a filter in one pass, with one shared search that
 * differs only in the comparison.
 */
#include "core/spatial/Transformable.h"

#include <functional>

namespace game {

namespace {

// The limit is a squared distance too, which saves the roots. With a limit of 9, squared distances
// of 9, 4 and 4 give the first 4: the 9 is not below the limit, and a tie is not better.
template <class IsBetter>
int FindByDistance(EcsFilter& filter, Vec3 point, std::optional<float> maxSqrDistance, IsBetter isBetter) {
  int result = EcsEntity::None;
  float best = 0;
  for (int entity : filter) {
    const float distance = TransformableHelper::GetSqrDistance(entity, point);
    if (maxSqrDistance && distance >= *maxSqrDistance) continue;
    // `best` means nothing until there is a result, so the first candidate is taken without
    // comparing.
    if (result != EcsEntity::None && !isBetter(distance, best)) continue;
    best = distance;
    result = entity;
  }
  return result;
}

}  // namespace

int TransformableHelper::GetNearest(EcsFilter& filter, Vec3 point, std::optional<float> maxSqrDistance) {
  return FindByDistance(filter, point, maxSqrDistance, std::less());
}

int TransformableHelper::GetFarthest(EcsFilter& filter, Vec3 point, std::optional<float> maxSqrDistance) {
  return FindByDistance(filter, point, maxSqrDistance, std::greater());
}

}  // namespace game
