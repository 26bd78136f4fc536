/*
 * Fades one image in and out; both directions share a single tween handle, so starting either one
 * first kills the other.
 */
#include "ui/widgets/TutorialOverlay.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace game {

void TutorialOverlay::OnLoaded() {
  fadeImage->Color = Color::Clear;
  fadeImage->SetEnabled(false);
}

void TutorialOverlay::Show() {
  // A pending Hide would otherwise finish later and disable the image that is being shown.
  fadeSequence.Kill();
  fadeImage->SetEnabled(true);
  fadeSequence = TweenAlpha(*fadeImage, fade, fadeDuration).OwnedBy(*this);
}

void TutorialOverlay::Hide(Tween::Callback endAction) {
  fadeSequence.Kill();
  fadeSequence = TweenAlpha(*fadeImage, 0, fadeDuration)
                     .OnComplete(*this, [this] { fadeImage->SetEnabled(false); })
                     .OnComplete(*this, std::move(endAction));
}

}  // namespace game
