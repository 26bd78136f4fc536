/*
 * Steps each mover by its direction, result speed and frame time.
 */
#include "battle/movement/LinearMovementSystem.h"

#include "battle/movement/Movable.h"
#include "core/spatial/Transformable.h"

namespace game {

void LinearMovementSystem::Run(EcsSystems&) {
  for (int entity : *movers) {
    SceneObject& transform = TransformOf(entity);
    const Vec3 velocity =
        GetComponent<LinearMovement>(entity).Direction * GetComponent<Movable>(entity).ResultSpeed;
    // The rotation turns the velocity, so a `Direction` of (0, 0, 1) follows the object's own z
    // axis.
    transform.SetPosition(transform.Position() + transform.Rotation() * velocity * FrameTime());
  }
}

}  // namespace game
