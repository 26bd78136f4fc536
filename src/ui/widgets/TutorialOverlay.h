#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// Dims everything behind a tutorial pointer.
class TutorialOverlay : public Component {
 public:
  STORED_FIELDS(fadeImage, fade, fadeDuration)

  void Show();
  /// `endAction` is dropped if the overlay is shown or hidden again before it has faded.
  void Hide(Tween::Callback endAction = {});

 private:
  void OnLoaded() override;

  Ref<Image> fadeImage;
  /// The alpha while shown.
  float fade = 0;
  float fadeDuration = 0.5f;
  Tween fadeSequence;
};

/// The overlay for buttons on the screen.
class UiTutorialOverlay final : public TutorialOverlay {};
/// The overlay for buttons in the world.
class WorldUiTutorialOverlay final : public TutorialOverlay {};

}  // namespace game
