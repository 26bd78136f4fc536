#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class AnimationController;
class Camera;
class Image;
class Label;
}  // namespace engine

namespace game {

/// Covers the game while it starts, filling a point for each finished step.
class TitleScreen final : public Component {
 public:
  STORED_FIELDS(points, fillColor, versionLabel, tempCamera)

  /// Readies the animations; the screen is already in sight.
  void Show();
  /// Fills the next point, if one is left, and logs the step unless it has no name.
  void IncrementStartupStep(std::string_view stepName = {});
  /// Starts the hide animation and returns the seconds until the screen may go.
  float Hide();

 private:
  std::vector<Ref<Image>> points;
  Color fillColor;
  Ref<Label> versionLabel;
  Ref<Camera> tempCamera;
  Ref<AnimationController> animationController;
  float showDuration = 0;
  float hideDuration = 0;
  int filledPoints = 0;
};

}  // namespace game
