/*
 * Show looks up the animation controller and caches the clip lengths, so it must run before Hide,
 * which uses both. The startup steps in between need neither.
 */
#include "ui/transitions/TitleScreen.h"

#include "engine/animation/AnimationController.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/screens/UiScreen.h"

namespace game {

void TitleScreen::Show() {
  animationController = Object().GetComponent<AnimationController>();
  showDuration = animationController->GetClipLength("Show");
  hideDuration = animationController->GetClipLength("Hide");
}

void TitleScreen::IncrementStartupStep(std::string_view stepName) {
  // The counter stops at the number of points: with 5 points, a sixth named step fills nothing and
  // is still logged, as (5).
  if (filledPoints < std::ssize(points)) points[filledPoints++]->Color = fillColor;
  if (stepName.empty()) return;
  LogInfo("[Loading] Step \"{0}\" ({1}) finished. Time mark (sec): {2:.3f}", stepName, filledPoints,
          RealTime());
}

float TitleScreen::Hide() {
  animationController->Play(AnimationHash("Hide"));
  return hideDuration + UiScreenWithAnimation::HideMargin;
}

}  // namespace game
