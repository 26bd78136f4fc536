#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// While enabled, draws a rim around the models on its object and below.
class Outline final : public Component {
 public:
  engine::Color Color;
  /// In world units.
  float Width = 0.04f;

  STORED_FIELDS(Color, Width)
};

}  // namespace engine
