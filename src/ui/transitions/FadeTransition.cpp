/*
 * Switches the canvas on before fading the image to alpha 1, and off only after a fade back to 0.
 */
#include "ui/transitions/FadeTransition.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

void FadeTransition::ShowTransition(Callback finishCallback) {
  isCovering = true;
  canvas->SetEnabled(true);
  TweenAlpha(*image, 1, duration).OnComplete(*this, std::move(finishCallback));
}

void FadeTransition::HideTransition(Callback finishCallback) {
  isCovering = false;
  // The flag is read when the fade ends: a show requested in the meantime keeps the canvas on.
  TweenAlpha(*image, 0, duration).OnComplete(*this, std::move(finishCallback)).OnComplete(*this, [this] {
    canvas->SetEnabled(isCovering);
  });
}

}  // namespace game
