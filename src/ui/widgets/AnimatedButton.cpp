/*
 * Keeps one bounce tween, built on enabling or at the first click, and restarts it on each click.
 */
#include "ui/widgets/AnimatedButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"

namespace game {

void AnimatedButton::OnLoaded() {
  if (!button) button = Object().GetComponent<Button>();
}

void AnimatedButton::OnEnable() {
  if (isCachedTween) BuildBounce();
  button->Clicked.Subscribe(WhileRunning(), [this] { Bounce(); });
}

void AnimatedButton::OnDisable() {
  if (targetTransform && tween.IsPlaying()) {
    // The target may stay in sight, so it finishes its bounce.
    tween.OnComplete(*targetTransform, [running = tween] { running.Kill(); });
  } else {
    // Rewound before it is killed, so that the object is not left at a scale halfway through the
    // bounce.
    tween.Rewind().Kill();
  }
  // Emptied so that the next enabling or click builds a new tween.
  tween = {};
}

void AnimatedButton::BuildBounce() {
  SceneObject& target = targetTransform ? *targetTransform : Object();
  // Two yoyo loops go there and back: by default to scale 0.8 in 0.1 seconds, then back in another
  // 0.1.
  tween =
      TweenScale(target, bounceValue, bounceTime).Eased(bounceEase).Looped(2, LoopType::Yoyo).Kept().Pause();
}

void AnimatedButton::Bounce() {
  if (!tween) BuildBounce();
  tween.Restart();
}

}  // namespace game
