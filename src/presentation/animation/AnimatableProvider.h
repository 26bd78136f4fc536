/*
 * Provides the Animatable component, whose controller is looked up on the scene object during
 * Prepare instead of being stored.
 */
#pragma once

#include "core/entities/ComponentProvider.h"
#include "engine/animation/AnimationController.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/Animatable.h"

namespace game {

class AnimatableProvider final : public ComponentProvider<Animatable> {
 public:
  STORED_FIELDS(isNestedAnimationController)
  void ReadFrom(const Json& json, const ReadContext& context) { ReadFields(json, *this, context); }

  void Prepare(HybridEntity& hybridEntity) override {
    const SceneObject& object = hybridEntity.Object();
    // The controller is set before the base class prepares the entity, so the base already works
    // with a filled component.
    Component.AnimationController = isNestedAnimationController ? object.FindInChildren<AnimationController>()
                                                                : object.FindComponent<AnimationController>();
    ComponentProvider::Prepare(hybridEntity);
  }

 private:
  // Set when the controller sits on an object below the entity's own, as with a nested model.
  bool isNestedAnimationController = false;
};

}  // namespace game
