#pragma once

#include "core/Prelude.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

NAMED_ENUM(MovementType, None = 0, Simple = 10, HoverThenMove = 20, Parabola = 30,
           LowParabolaWithRotation = 31, SimpleWithScaleUp = 40, SimpleWithScaleDown = 41,
           SimpleWithScaleDownAndDelay = 42, ScaleUp = 50, ScaleDown = 51);

/// Sends an item, which needs a `Transformable`, on a scripted move.
struct InMovement {
  /// Handed back in the event.
  PackedEntityWithWorld TargetEntity;
  /// The item's new parent; with none, the top of the scene.
  Ref<SceneObject> TargetTransform;
  /// Local to `TargetTransform`.
  Vec3 TargetPosition;
  game::MovementType MovementType{};
  Tween MoveSequence;
};

/// Takes the place of `InMovement` on arrival. Whoever sent the item removes it.
struct MovementFinishedEvent {
  PackedEntityWithWorld TargetEntity;
};

}  // namespace game
