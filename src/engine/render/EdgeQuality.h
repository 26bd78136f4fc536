#pragma once

#include "engine/render/Gpu.h"

namespace engine {

/// Gives up smooth edges while the device is too slow for them. Without a graphics card they double the cost
/// of a frame, so they return only once there is that much time to spare.
class EdgeQuality {
 public:
  void NoteFrame(float realSeconds);
  Edges Affordable() const { return affordable; }

 private:
  float usualFrameTime = 0;
  Edges affordable = Edges::Smooth;
};

}  // namespace engine
