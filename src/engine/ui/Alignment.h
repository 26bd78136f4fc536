#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace engine {

class Json;
struct ReadContext;

/// Where something stands inside a box.
NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The alignment as a share of the box, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 ToFraction(Alignment alignment);

/// Distances inwards from the edges of a box. Assets write one number, [sideways, upright] or
/// [left, top, right, bottom].
struct Insets {
  Vec2 BottomLeft, TopRight;

  Vec2 Total() const { return BottomLeft + TopRight; }
  Rect Shrink(const Rect& box) const { return {box.Min + BottomLeft, box.Max - TopRight}; }
};

void ReadValue(const Json& json, Insets& insets, const ReadContext&);

}  // namespace engine
