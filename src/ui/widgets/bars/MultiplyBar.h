#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace game {

struct MultiplyBarSection {
  float Multiplier = 1;
  /// The section's share of the bar's width.
  float WidthFactor = 0;
  Ref<UiRect> MultiplierTextTransform;
  STORED_FIELDS(Multiplier, WidthFactor, MultiplierTextTransform)
};

/// An arrow that swings over sections with multipliers until it is stopped.
class MultiplyBar final : public Component {
 public:
  STORED_FIELDS(arrowTransform, arrowMiddleX, arrowMaxPosition, arrowSpeed, arrowSpeedCurve, sections)

  void Init();
  void Shutdown() { multiplyTextHighlightSequence.CompleteAndKill(); }
  void LaunchArrow() { isStarted = true; }
  /// Moves the arrow; the owner calls it every frame.
  void CustomUpdate();
  /// Returns the multiplier under the arrow.
  float StopArrow(bool isWithAnimation);
  /// The multiplier under the arrow, which swings on.
  float CurrentMultiplier() const { return SectionUnderArrow().Multiplier; }

 private:
  const MultiplyBarSection& SectionUnderArrow() const;
  void Highlight(SceneObject& text);

  Ref<UiRect> arrowTransform;
  float arrowMiddleX = 0;
  /// The arrow's anchored x runs from 0 to this.
  float arrowMaxPosition = 1;
  float arrowSpeed = 0;
  /// A factor on the speed along the bar. The arrow never leaves a place where it is 0.
  Curve arrowSpeedCurve{{{0, 0}, {1, 1}}};
  std::vector<MultiplyBarSection> sections;
  bool isStarted = false;
  bool isMovingRight = true;
  float arrowPosition = 0;
  float speedCurveTime = 0;
  Tween multiplyTextHighlightSequence;
};

}  // namespace game
