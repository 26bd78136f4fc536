#pragma once

#include <string>

#include "engine/ecs/Entity.h"
#include "engine/tween/Tween.h"
#include "ui/narrative/NarrativeAction.h"

namespace engine {
class UiRect;
}

namespace game {

class HybridEntity;
enum class PrefabId;

/// What all pointers share: a pooled finger that moves to and fro until the player has done as it shows.
class PointerAction : public NarrativeAction {
 public:
  STORED_FIELDS(AnalyticKey, IsHorizontalFlip)

  void OnCancel() override { Cleanup(); }
  /// The interface outlives the scene, so it is put back in order here too.
  void OnExit() override;

  std::string AnalyticKey;
  bool IsHorizontalFlip = false;

 protected:
  /// An override undoes its own start, and calls the base.
  virtual void Cleanup();

  HybridEntity& ProduceFinger(PrefabId prefabId, SceneObject& parent, Vec3 localPosition);
  /// Moves the rectangle by `way` and back without end. A flip mirrors both.
  void Wag(UiRect& rectangle, Vec2 way);
  /// Shows the finger of the world-space interface, which the tutorial's camera draws over everything.
  SceneObject& ShowWorldFinger(SceneObject& parent, Vec3 localPosition);

 private:
  Ref<HybridEntity> finger;
  PackedEntity fingerEntity;
  Tween fingerSequence;
};

}  // namespace game
