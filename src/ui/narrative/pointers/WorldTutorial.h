#pragma once

#include "ui/narrative/pointers/PointerAction.h"

namespace game {

/// Holds a finger over an object of the battlefield.
class WorldTutorial : public PointerAction {
 public:
  STORED_FIELDS_EXTENDING(PointerAction, TargetTransform, Offset)

  void OnStart() override;
  bool Execute() override = 0;

  Ref<SceneObject> TargetTransform;
  Vec3 Offset;

 protected:
  void Cleanup() override;
};

/// Done when the target is tapped, or is gone. The input lock stops taps on the field, so its sequence must
/// not lock.
class TapOnEntityTutorial final : public WorldTutorial {
 public:
  STORED_FIELDS_EXTENDING(WorldTutorial, TapTarget)

  bool Execute() override;

  Ref<HybridEntity> TapTarget;
};

}  // namespace game
