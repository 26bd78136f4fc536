/*
 * Turns each spinner a little further every frame.
 */
#include "battle/movement/RotationSystem.h"

#include "battle/movement/Movable.h"
#include "core/spatial/Transformable.h"

namespace game {

void RotationSystem::Run(EcsSystems&) {
  for (int entity : *spinners) {
    const auto& rotation = GetComponent<Rotation>(entity);
    SceneObject& transform = TransformOf(entity);
    // Multiplying on the right keeps the axis the object's own. A speed of 90 over 0.02 s adds 1.8
    // degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               AngleAxis(rotation.Speed * FrameTime(), rotation.Axis));
  }
}

}  // namespace game
