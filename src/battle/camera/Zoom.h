#pragma once

#include "engine/render/Camera.h"

namespace game {

/// What widens and narrows the camera's view: its field of view or, if it is orthographic, its size.
inline float& ZoomOf(engine::Camera& camera) {
  return camera.IsOrthographic ? camera.OrthographicSize : camera.FieldOfView;
}

}  // namespace game
