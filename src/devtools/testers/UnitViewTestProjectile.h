#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// Flies straight on, turning as the projectile would in a battle.
class UnitViewTestProjectile final : public Component {
 public:
  bool IsRotatingToTarget = false;
  /// In degrees a second.
  float SelfRotatingSpeed = 0;
  Ref<SceneObject> RotationTransform;
  Vec3 Direction;
  float Speed = 0;

 private:
  void OnFrame() override;
};

}  // namespace game
