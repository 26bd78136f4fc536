#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Module.h"
#include "engine/base/Ref.h"

namespace engine {

class Button;
class ScrollView;
class UiElement;
struct PlacedElement;

/// What a touch would meet. The topmost element stops it; the nearest button and scroll view at or above that
/// element get it, if they answer at present.
struct UiHit {
  UiElement* Element = nullptr;
  engine::Button* Button = nullptr;
  engine::ScrollView* ScrollView = nullptr;
};

/// Hands each finger to the button or scroll view under it.
class TouchRouter final : public Module<TouchRouter> {
 public:
  UiHit HitTest(Vec2 pixel) const;
  /// The same among elements that have been collected already.
  UiHit HitTest(Vec2 pixel, const std::vector<PlacedElement>& elements) const;
  /// Whether any element would stop a touch there, with input on or off.
  bool IsOverUi(Vec2 pixel) const { return HitTest(pixel).Element != nullptr; }

  /// Delivers this frame's touches.
  void Route();

  /// While off, presses end without a click and only canvases that ignore the switch answer.
  bool IsEnabled = true;

 private:
  struct Finger {
    int Id = 0;
    Vec2 Start;
    Ref<Button> Pressed;
    Ref<ScrollView> Scroller;
    bool IsDragging = false;
  };

  void Begin(int id, Vec2 pixel);
  void Move(Finger& finger, Vec2 pixel);
  void End(Finger& finger, Vec2 pixel);
  void Release(Finger& finger);
  void LetGoOfScroller(Finger& finger);
  void DropLostTargets(Finger& finger);
  bool Answers(const UiElement& element) const;

  std::vector<Finger> fingers;
};

}  // namespace engine
