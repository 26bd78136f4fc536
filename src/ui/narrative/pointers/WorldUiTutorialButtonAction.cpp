/*
 * Points at a world button by moving it and the finger to the layer of the tutorial's camera, and
 * puts the layer and the camera back afterwards.
 */
#include "ui/narrative/pointers/WorldUiTutorialButtonAction.h"

#include "core/Shared.h"
#include "core/utilities/SceneObjectExtensions.h"
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/TutorialOverlay.h"

namespace game {

Button* WorldUiTutorialButtonAction::FindButton() const {
  return Shared<UiService>::Get().FindTutorialButton(ButtonId);
}

void WorldUiTutorialButtonAction::PointAt(SceneObject& button) {
  ShowWorldFinger(button, Vec3(Offset, 0));
  // Follows `ShowWorldFinger`, so that the finger, by now a child of the button, changes layer as
  // well.
  SceneObjectExtensions::SetLayerRecursively(button, Layer::Named("WorldUiTutorialOverlay"));
  if (IsFadeNeeded) Shared<WorldUiTutorialOverlay>::Get().Show();
}

void WorldUiTutorialButtonAction::StopPointingAt(SceneObject* button) {
  if (button) SceneObjectExtensions::SetLayerRecursively(*button, Layer::Named("Default"));
  const auto disableCamera = [] { Shared<WorldUiTutorialCamera>::Get().Disable(); };
  // With dimming, the camera goes off only when the fade is over, since it is needed to draw until
  // then. Without dimming it goes off at once.
  IsFadeNeeded ? Shared<WorldUiTutorialOverlay>::Get().Hide(disableCamera) : disableCamera();
}

}  // namespace game
