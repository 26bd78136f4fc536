#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

/// A swinging marker on something that waits for the player.
class WarningPointer : public Component {
 public:
  STORED_FIELDS(AnimationTransform)

  /// Switches the marker's object; cheap enough for every frame.
  void CustomUpdate(bool isVisible);

  /// What swings; optional.
  Ref<UiRect> AnimationTransform;

 private:
  void OnDisable() override { idleAnimationTween.Rewind().Kill(); }

  Tween idleAnimationTween;
};

/// A marker with room for a number, which the game leaves as it was authored.
class WarningPointerWithCounter final : public WarningPointer {
 public:
  STORED_FIELDS_EXTENDING(WarningPointer, counterLabel)

  void SetCounter(int /*counterValue*/) {}

 private:
  Ref<Label> counterLabel;
};

}  // namespace game
