/*
 * Anchors the rectangle to the platform's safe area, as fractions of the screen.
 */
#include "engine/ui/SafeArea.h"

#include "engine/platform/Platform.h"
#include "engine/ui/UiRect.h"

namespace engine {

void SafeArea::Arrange() {
  const Vec2 screen = glm::max(Platform::Get().ScreenSize(), 1);
  const Rect safe = Platform::Get().SafeArea();
  const glm::bvec2 conforms(ConformsX, ConformsY);
  // Picks per axis: a safe range of 50 to 950 on a 1000 wide screen gives anchors 0.05 and 0.95,
  // or 0 and 1 without conforming.
  Rectangle().SetAnchors(glm::mix(Vec2(0), safe.Min / screen, conforms),
                         glm::mix(Vec2(1), safe.Max / screen, conforms));
}

}  // namespace engine
