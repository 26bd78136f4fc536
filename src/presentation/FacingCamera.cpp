/*
 * Takes over the main camera's rotation, which lays flat objects parallel to the screen.
 */
#include "presentation/FacingCamera.h"

#include "core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"

namespace game {

Quat FacingCamera() { return Shared<RuntimeData>::Get().MainCamera->Object().Rotation(); }

}  // namespace game
