#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

namespace engine {

/// The look of text apart from its font and colour; a data asset. Lengths are shares of the font size.
struct TextStyle {
  STORED_FIELDS(OutlineColor, OutlineWidth, ShadowColor, ShadowOffset)

  Color OutlineColor = Color::Clear;
  /// At most about 0.16.
  float OutlineWidth = 0;
  Color ShadowColor = Color::Clear;
  Vec2 ShadowOffset;
};

}  // namespace engine
