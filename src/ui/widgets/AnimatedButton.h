#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

/// Bounces an object, by default its own, on each click of a button, by default its object's.
class AnimatedButton final : public Component {
 public:
  STORED_FIELDS(button, targetTransform, bounceValue, bounceTime, bounceEase, isCachedTween)

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  void BuildBounce();
  void Bounce();

  Ref<Button> button;
  Ref<SceneObject> targetTransform;
  float bounceValue = 0.8f;
  float bounceTime = 0.1f;
  Ease bounceEase = Ease::OutCubic;
  /// Builds the bounce ahead of the first click.
  bool isCachedTween = true;
  Tween tween;
};

}  // namespace game
