/*
 * Moves an arrow back and forth between 0 and a maximum and looks up the section it is over. Init
 * caches the last key time of the speed curve, which scales the later curve lookups, so it has to
 * run before the arrow moves. Stopping keeps the position, and a new launch goes on from there.
 */
#include "ui/widgets/bars/MultiplyBar.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"

namespace game {

namespace {

constexpr float HighlightScale = 1.5f;
constexpr float HighlightSeconds = 0.2f;
constexpr float HighlightPause = 0.1f;

}  // namespace

void MultiplyBar::Init() {
  speedCurveTime = arrowSpeedCurve.Keys.empty() ? 0 : arrowSpeedCurve.Keys.back().x;
  for (const auto& section : sections) section.MultiplierTextTransform->Object().SetLocalScale(Vec3(1));
}

void MultiplyBar::CustomUpdate() {
  if (!isStarted) return;
  const float speed =
      arrowSpeed * arrowSpeedCurve.Evaluate(speedCurveTime * arrowPosition / arrowMaxPosition);
  arrowPosition += (isMovingRight ? speed : -speed) * FrameTime();
  if (isMovingRight ? arrowPosition >= arrowMaxPosition : arrowPosition <= 0) {
    // Overshoot is reflected: with a maximum of 100, 103 becomes 97 and -3 becomes 3.
    arrowPosition = isMovingRight ? 2 * arrowMaxPosition - arrowPosition : -arrowPosition;
    isMovingRight = !isMovingRight;
  }
  arrowTransform->SetAnchoredX(arrowPosition);
}

float MultiplyBar::StopArrow(bool isWithAnimation) {
  isStarted = false;
  const MultiplyBarSection& section = SectionUnderArrow();
  if (isWithAnimation) Highlight(section.MultiplierTextTransform->Object());
  return section.Multiplier;
}

const MultiplyBarSection& MultiplyBar::SectionUnderArrow() const {
  float end = 0;
  for (const auto& section : sections) {
    end += section.WidthFactor;
    // With widths 0.25, 0.5 and 0.25, an arrow at 0.6 of the way is in the second section, as the
    // ends are 0.25 and then 0.75.
    if (end > arrowPosition / arrowMaxPosition) return section;
  }
  return sections.at(0);
}

void MultiplyBar::Highlight(SceneObject& text) {
  // Completing instead of just killing leaves a text that is still being highlighted at scale 1.
  multiplyTextHighlightSequence.CompleteAndKill();
  multiplyTextHighlightSequence = NewSequence(*this)
                                      .Append(TweenScale(text, HighlightScale, HighlightSeconds))
                                      .AppendInterval(HighlightPause)
                                      .Append(TweenScale(text, 1, HighlightSeconds))
                                      .Looped(2);
}

}  // namespace game
