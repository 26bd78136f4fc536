#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/SceneObject.h"

namespace viewer {

/// A still battle of one era in a real scene, laid out by "Resources/Viewer/Battle.json".
class Stage {
 public:
  explicit Stage(const std::string& era);
  ~Stage() { root.Destroy(); }

  /// Through the camera of that name in "Resources/Viewer/Stage.json".
  engine::Bitmap Shoot(std::string_view camera) const;
  double MillisecondsPerFrame() const;

 private:
  engine::SceneObject& root;
};

}  // namespace viewer
