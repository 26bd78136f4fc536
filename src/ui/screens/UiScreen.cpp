/*
 * Plays the show and hide animations and reports their lengths, which Init reads once from the
 * controller. Init must therefore run before Show or Hide, as both use that controller.
 */
#include "ui/screens/UiScreen.h"

#include "engine/animation/AnimationController.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UiScreenWithAnimation::Init() {
  AnimationController = Object().GetComponent<engine::AnimationController>();
  showDuration = AnimationController->GetClipLength("Show");
  hideDuration = AnimationController->GetClipLength("Hide");
}

float UiScreenWithAnimation::Show() {
  AnimationController->Play(AnimationHash("Show"));
  return showDuration;
}

float UiScreenWithAnimation::Hide() {
  AnimationController->Play(AnimationHash("Hide"));
  return hideDuration + HideMargin;
}

}  // namespace game
