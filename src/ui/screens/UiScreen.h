#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "ui/screens/UiScreenType.h"

namespace engine {
class AnimationController;
class Canvas;
}  // namespace engine

namespace game {

/// A full-size dialog, driven by `UiService`. It subscribes in `OnEnable`, with `WhileRunning()`.
class UiScreen : public Component {
 public:
  STORED_FIELDS(canvas, IsOverlapping, screenType)

  virtual UiScreenType ScreenType() const { return screenType; }
  /// At the start of each gameplay scene, with the object active.
  virtual void Init() {}
  virtual void Shutdown() {}
  /// Starts the show animation and returns its length in seconds.
  virtual float Show() { return 0; }
  /// Starts the hide animation and returns the seconds until the object may be deactivated.
  virtual float Hide() { return 0; }

  /// An overlapping menu makes the sound of the field step back.
  bool IsOverlapping = false;

 private:
  Ref<Canvas> canvas;
  UiScreenType screenType = UiScreenType::None;
};

/// A screen that plays the states "Show" and "Hide" of its object's animation controller.
class UiScreenWithAnimation : public UiScreen {
 public:
  /// Lets the last frame of a hide animation be seen.
  static constexpr float HideMargin = 0.1f;

  void Init() override;
  float Show() override;
  float Hide() override;

 protected:
  Ref<engine::AnimationController> AnimationController;
  float showDuration = 0;
  float hideDuration = 0;
};

}  // namespace game
