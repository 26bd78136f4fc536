/*
 * Turns each request into the name of an animation state, which Play starts. The callback is timed
 * by the length of that state, not raised by the animation itself.
 */
#include "ui/transitions/LoadingTransition.h"

#include "engine/animation/AnimationController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace game {

void LoadingTransition::ShowTransition(Callback finishCallback) {
  Play("ShowSplash", std::move(finishCallback));
}

void LoadingTransition::ShowTransition(Callback finishCallback, bool isShowWithInfo,
                                       std::string_view infoText) {
  universeLabel->SetText(infoText);
  Play(isShowWithInfo ? "ShowWithInfo" : "ShowSplash", std::move(finishCallback));
}

void LoadingTransition::HideTransition(Callback finishCallback, bool isHideWithInfo) {
  Play(isHideWithInfo ? "HideWithInfo" : "HideSplash", std::move(finishCallback));
}

void LoadingTransition::Play(std::string_view state, Callback finishCallback) {
  animationController->Play(AnimationHash(state));
  // The length is read after Play, since it has to be that of the state just started. A scaled
  // timer would drift from the animation whenever game time is slowed or stopped.
  CallAfter(*this, animationController->CurrentStateLength(), std::move(finishCallback)).Unscaled();
}

}  // namespace game
