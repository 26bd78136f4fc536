#include "battle/movement/RotationSystem.h"

#include "battle/movement/Movable.h"
#include "core/Transformable.h"
#include "engine/scene/SceneObject.h"

namespace game {

void RotationSystem::Run(EcsSystems&) {
  for (int entity : *spinners) {
    const auto& rotation = GetComponent<Rotation>(entity);
    SceneObject& transform = TransformOf(entity);
    transform.SetLocalRotation(transform.LocalRotation() * AngleAxis(rotation.Speed * FrameTime(), rotation.Axis));
  }
}

}  // namespace game
