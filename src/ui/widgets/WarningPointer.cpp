/*
 * Switches the object on and off and keeps at most one endless swing tween alive while it shows.
 */
#include "ui/widgets/WarningPointer.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"

namespace game {

void WarningPointer::CustomUpdate(bool isVisible) {
  constexpr Vec3 Swing{0, 0, 15};
  constexpr float SwingSeconds = 1.5f;

  Object().SetActive(isVisible);
  if (!isVisible) {
    idleAnimationTween.Rewind().Kill();
  } else if (!idleAnimationTween && AnimationTransform) {
    SceneObject& swinging = AnimationTransform->Object();
    // Starting at -15 makes the yoyo run evenly between -15 and 15 around z.
    swinging.SetLocalRotation(FromEuler(-Swing));
    idleAnimationTween = TweenLocalRotation(swinging, Swing, SwingSeconds).Looped(Endless, LoopType::Yoyo);
  }
}

}  // namespace game
