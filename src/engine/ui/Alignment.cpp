/*
 * Turns alignments into box fractions, and reads insets from their JSON forms.
 */
#include "engine/ui/Alignment.h"

#include "engine/base/ReadValue.h"

namespace engine {

Vec2 ToFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // Relies on the enum's row-by-row order: `Right` is 5, so (2, 1) * 0.5 gives (1, 0.5).
  return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

void ReadValue(const Json& json, Insets& insets, const ReadContext&) {
  if (json.IsArray() && json.Items().size() == 4) {
    const auto [left, top, right, bottom] = Read<std::array<float, 4>>(json);
    insets = {{left, bottom}, {right, top}};
  } else {
    insets.BottomLeft = insets.TopRight = Read<Vec2>(json);
  }
}

}  // namespace engine
