#pragma once

#include <string>

#include "core/entities/HybridEntity.h"

namespace game {

/// Turns the events of the animation controller on its object into `AnimationEvent` entities.
class AnimationEventView final : public Component {
 public:
  STORED_FIELDS(isNestedAnimationController)

  /// Names another object as the source of the events.
  void SetHybridEntity(HybridEntity& owner) { hybridEntity = owner; }
  void OnAnimationEventTrigger(const std::string& eventName) const;

 private:
  void OnCreate() override;

  /// Whether the view sits below the root of its hybrid object.
  bool isNestedAnimationController = false;
  Ref<HybridEntity> hybridEntity;
};

}  // namespace game
