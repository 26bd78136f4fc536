/*
 * Works out a level facing for each living unit and turns its transform part of the way there
 * every frame.
 */
#include "battle/units/UnitRotationSystem.h"

#include "battle/movement/Movable.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Transformable.h"

namespace game {
namespace {

/// On the level and of length 1, or zero when the unit has no reason to turn.
Vec3 WantedFacing(int entity) {
  constexpr float MinWalkingDirection = 0.05f;
  Vec3 way = GetComponent<LinearMovement>(entity).Direction;
  // A forced look point wins over the walking direction, even for a unit that stands still.
  if (const auto* forced = FindComponent<ForcedUnitLookDirection>(entity)) {
    way = forced->LookTargetPoint - PositionOf(entity);
  } else if (SqrLength(way) <= MinWalkingDirection * MinWalkingDirection) {
    return {};
  }
  return Normalized({way.x, 0, way.z});
}

}  // namespace

void UnitRotationSystem::Run(EcsSystems&) {
  for (int entity : *unitsFilter) {
    if (Has<FreezeUnitRotation>(entity)) {
      // The freeze holds for a single run, so it must be added again for each frame that should
      // not turn.
      RemoveComponent<FreezeUnitRotation>(entity);
    } else if (const Vec3 facing = WantedFacing(entity); facing != Vec3()) {
      SceneObject& transform = TransformOf(entity);
      // A speed of 10 and a frame of 0.02 s cover 0.2 of the remaining turn. The clamp keeps a
      // long frame from turning past the goal.
      const float fraction = Clamp01(GetComponent<Movable>(entity).ResultRotationSpeed * FrameTime());
      transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(facing), fraction));
    }
  }
}

}  // namespace game
