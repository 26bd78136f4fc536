#pragma once

#include "core/Prelude.h"
#include "flow/data/DataSection.h"

namespace game {

/// How fingers pan and zoom the camera while it is not locked.
class InputData final : public DataSection {
 public:
  STORED_FIELDS(DragSpeed, InertiaDampening, MaxInertiaSpeed, ZoomSpeed, MinFieldOfView, MaxFieldOfView,
                StartZoomInDistance, StartZoomOutDistance, MinEdgePosition, MaxEdgePosition,
                EdgeDampeningSize)

  /// World units for a screen's height of travel.
  float DragSpeed = 0.075f;
  /// The share of the glide's speed that is lost in a second.
  float InertiaDampening = 1;
  float MaxInertiaSpeed = 5;
  /// Degrees for a pixel of pinch.
  float ZoomSpeed = 0.5f;
  float MinFieldOfView = 20;
  float MaxFieldOfView = 30;
  /// The pixels that a finger travels before a pan starts, fully zoomed in and fully zoomed out.
  float StartZoomInDistance = 30;
  float StartZoomOutDistance = 10;
  /// The camera's range in x and z, and how far beyond it a glide is damped.
  Vec3 MinEdgePosition;
  Vec3 MaxEdgePosition;
  float EdgeDampeningSize = 0;
};

}  // namespace game
