/*
 * Steps movers toward their point and marks those that have arrived.
 */
#include "battle/movement/MovementToPointSystem.h"

#include "battle/movement/Movable.h"
#include "core/spatial/Transformable.h"

namespace game {

void MovementToPointSystem::Run(EcsSystems&) {
  // Last run's events go first, so each lasts one run unless the mover is still there.
  RemoveAllComponents<PointReachedEvent>(*arrivals);
  for (int entity : *movers) {
    SceneObject& transform = TransformOf(entity);
    const auto& movement = GetComponent<MovementToPoint>(entity);
    // Tested before the step, so a mover that lands exactly reports it a run later.
    if (glm::distance(transform.Position(), movement.Point) < movement.Accuracy) {
      transform.SetPosition(movement.Point);
      AddOrGetComponent<PointReachedEvent>(entity);
    } else {
      const float step = GetComponent<Movable>(entity).ResultSpeed * FrameTime();
      transform.SetPosition(MoveTowards(transform.Position(), movement.Point, step));
    }
  }
}

}  // namespace game
