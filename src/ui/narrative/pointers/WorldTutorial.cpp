/*
 * Places a world finger over a battlefield object and, for a tap tutorial, waits until the target
 * carries a `TapEvent`.
 */
#include "ui/narrative/pointers/WorldTutorial.h"

#include "battle/input/PlayerInput.h"
#include "core/entities/HybridEntity.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "flow/state/RuntimeData.h"
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"
#include "ui/screens/WorldSpaceUiService.h"

namespace game {

void WorldTutorial::OnStart() {
  if (!TargetTransform) return;
  SceneObject& root = Shared<WorldSpaceUiService>::Get().RootTransform->Object();
  // The finger hangs under the interface's root, so the world point is turned into the root's
  // local space. It takes the main camera's rotation once, at the start, and does not follow later
  // turns.
  ShowWorldFinger(root, root.InverseTransformPoint(TargetTransform->Position() + Offset))
      .SetRotation(Shared<RuntimeData>::Get().MainCamera->Object().Rotation());
}

void WorldTutorial::Cleanup() {
  Shared<WorldUiTutorialCamera>::Get().Disable();
  PointerAction::Cleanup();
}

bool TapOnEntityTutorial::Execute() {
  // A target that is gone tests as null, which ends the wait instead of prolonging it for good.
  if (TapTarget && !Has<TapEvent>(TapTarget->Entity())) return false;
  Cleanup();
  return true;
}

}  // namespace game
