#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {

/// Plays the state "Blink" at regular intervals.
class UiBlink final : public Component {
 public:
  STORED_FIELDS(animationController, blinkCooldown, blinkStartOffset)

 private:
  void OnCreate() override { currentTimeWithoutBlink = blinkStartOffset; }
  void OnFrame() override;

  Ref<AnimationController> animationController;
  float blinkCooldown = 0;
  float blinkStartOffset = 0;
  float currentTimeWithoutBlink = 0;
};

}  // namespace game
