/*
 * Finds an element's rectangle once and keeps it, queues the element for arranging, and offers a
 * graphic's colour to animations.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/Canvases.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect& UiElement::Rectangle() const {
  if (!rectangle) rectangle = &UiRect::Of(Object());
  return *rectangle;
}

void UiElement::RequestArrange() {
  // The flag keeps an element from being queued twice. One that is not running leaves it unset, so
  // a later request still counts.
  if (IsRunning() && !std::exchange(isArrangeDue, true)) Canvases::Get().pending.emplace_back(*this);
}

void UiElement::ArrangeNow() {
  // What the element itself resizes is no reason to arrange it again.
  isArrangeDue = true;
  Arrange();
  isArrangeDue = false;
}

std::optional<AnimatedProperty> Graphic::FindAnimatedProperty(std::string_view name) {
  if (name != "Color") return std::nullopt;
  return AnimatedProperty{[this] { return Color.ToVec4(); },
                          [this](Vec4 value) {
                            Color = {value.x, value.y, value.z, value.w};
                          }};
}

}  // namespace engine
