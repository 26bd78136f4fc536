/*
 * Switches the tutorial's camera on and off through its object, and keeps its lens equal to the
 * main camera's.
 */
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void WorldUiTutorialCamera::Enable() { Object().SetActive(true); }

void WorldUiTutorialCamera::Disable() { Object().SetActive(false); }

void WorldUiTutorialCamera::OnCreate() { thisCamera = Object().GetComponent<Camera>(); }

// Copied anew each time, so that a zoom of the main camera does not pull finger and button away
// from the scene. Only the lens is copied, not the position.
void WorldUiTutorialCamera::OnLateFrame() {
  thisCamera->FieldOfView = mainCamera->FieldOfView;
  thisCamera->IsOrthographic = mainCamera->IsOrthographic;
  thisCamera->OrthographicSize = mainCamera->OrthographicSize;
  thisCamera->NearClip = mainCamera->NearClip;
  thisCamera->FarClip = mainCamera->FarClip;
}

}  // namespace game
