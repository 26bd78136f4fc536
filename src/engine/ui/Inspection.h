#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Button;
class SceneObject;
class ScrollView;

/// A text or a button, as a player finds it. Places are screen pixels from the bottom-left corner.
struct UiSighting {
  Ref<SceneObject> Object;
  std::string Name;
  /// A label's text without tags; empty for a button.
  std::string Text;
  /// The button itself, or the one that a label belongs to.
  Ref<engine::Button> Button;
  bool IsLabel = false;

  /// The whole rectangle, clipped or not.
  Rect ScreenRect;
  /// Some part of it is on the screen and not clipped away.
  bool IsOnScreen = false;
  /// Something that blocks touches, such as a dialog's backdrop, lies over its middle.
  bool IsCovered = false;
  /// Where a touch would press `Button` right now: the middle if possible. Empty when nowhere would.
  std::optional<Vec2> TouchPoint;
  /// The scroll view that must be dragged to bring its middle into view, and that view's rectangle.
  Ref<ScrollView> HiddenBy;
  Rect ScrollViewRect;

  bool Overflows = false;
  /// A label's font size after shrinking, in the units of its canvas.
  float FontSize = 0;
  /// A label on a screen canvas whose font size is below `LeastReadableFontSize`.
  bool IsTooSmall = false;
};

inline constexpr float LeastReadableFontSize = 30;

/// Every label and button that shows, or would after scrolling, from back to front. Needs no drawing.
std::vector<UiSighting> InspectUi();

}  // namespace engine
