#pragma once

#include "core/Shared.h"
#include "engine/render/Camera.h"
#include "flow/state/RuntimeData.h"

namespace game {

inline Camera& MainCamera() { return *Shared<RuntimeData>::Get().MainCamera; }

/// The zoom is the camera's field of view or, if it is orthographic, its size.
inline float GetZoom(const Camera& camera) {
  return camera.IsOrthographic ? camera.OrthographicSize : camera.FieldOfView;
}

inline void UpdateZoom(Camera& camera, float zoom) {
  (camera.IsOrthographic ? camera.OrthographicSize : camera.FieldOfView) = zoom;
}

}  // namespace game
