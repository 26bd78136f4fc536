/*
 * Turns each frame's touches into presses, clicks and scrolls. `Route` first drops targets that no
 * longer answer, then starts, moves or ends a `Finger`, the record that ties a touch to the button
 * it presses and the scroll view it may drag. A finger can hold both at first; once it has moved
 * far enough, the scroll view takes it and the button is released without a click.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

/// How far a finger must go, in canvas units, before it scrolls instead of pressing.
constexpr float DragThreshold = 24;

// Starts at the object itself and walks up. A component that is not running does not end the
// search.
template <class T>
T* NearestRunning(const SceneObject& object) {
  T* found = object.FindComponent<T>();
  if (found && found->IsRunning()) return found;
  return object.Parent() ? NearestRunning<T>(*object.Parent()) : nullptr;
}

UiElement* TopmostAt(Vec2 pixel, const std::vector<PlacedElement>& elements) {
  const Canvas* root = nullptr;
  std::optional<Vec3> point;
  for (auto placed = elements.rbegin(); placed != elements.rend(); ++placed) {
    const auto& [element, state] = *placed;
    if (!state.BlocksTouches || !element->CatchesTouches()) continue;
    // `exchange` stores the new canvas and yields the old one, so the pixel is projected once for
    // each run of elements on the same canvas.
    if (std::exchange(root, state.Root) != state.Root) point = root->ScreenToWorld(pixel);
    if (point && element->Rectangle().ContainsWorldPoint(*point) &&
        state.Clip.Contains(root->Object().InverseTransformPoint(*point))) {
      return element;
    }
  }
  return nullptr;
}

/// The pixel in the space of an element's object.
Vec2 ToLocal(Vec2 pixel, const UiElement& element) {
  const Canvas* root = Canvases::StateOf(element.Object()).Root;
  const std::optional<Vec3> point = root ? root->ScreenToWorld(pixel) : std::nullopt;
  return point ? element.Object().InverseTransformPoint(*point) : Vec3();
}

}  // namespace

UiHit TouchRouter::HitTest(Vec2 pixel) const { return HitTest(pixel, Canvases::Get().Collect()); }

UiHit TouchRouter::HitTest(Vec2 pixel, const std::vector<PlacedElement>& elements) const {
  UiHit hit{TopmostAt(pixel, elements)};
  if (!hit.Element) return hit;
  auto* button = NearestRunning<Button>(hit.Element->Object());
  // The nearest running button ends the search even if it does not answer, so a touch on it never
  // falls through to a button further up.
  if (button && button->IsInteractable && Answers(*button)) hit.Button = button;
  auto* scrollView = NearestRunning<ScrollView>(hit.Element->Object());
  if (scrollView && !scrollView->IsLocked && Answers(*scrollView)) hit.ScrollView = scrollView;
  return hit;
}

bool TouchRouter::Answers(const UiElement& element) const {
  const UiState state = Canvases::StateOf(element.Object());
  return element.IsRunning() && state.IsInteractable && (IsEnabled || state.IgnoresInputSwitch);
}

void TouchRouter::Route() {
  for (Finger& finger : fingers) DropLostTargets(finger);
  for (const Touch& touch : Input::Get().Touches()) {
    if (touch.Phase == TouchPhase::Began) {
      Begin(touch.FingerId, touch.Position);
      continue;
    }
    const auto finger = std::ranges::find(fingers, touch.FingerId, &Finger::Id);
    if (finger == fingers.end()) continue;
    // Empties `Pressed` first, so that `End` finds nothing to click.
    if (touch.Phase == TouchPhase::Canceled) Release(*finger);
    Move(*finger, touch.Position);
    if (!touch.IsOver()) continue;
    End(*finger, touch.Position);
    fingers.erase(finger);
  }
}

void TouchRouter::Begin(int id, Vec2 pixel) {
  const UiHit hit = HitTest(pixel);
  Finger& finger = fingers.emplace_back(Finger{id, pixel, hit.Button, hit.ScrollView});
  if (hit.ScrollView) {
    // A touch that catches a moving view presses nothing. This has to be asked before
    // `StopMovement` clears the velocity.
    if (hit.ScrollView->IsFlying() || hit.ScrollView->IsDragged()) finger.Pressed = nullptr;
    hit.ScrollView->StopMovement();
  }
  // Several fingers on one button make one press: the first raises `Pressed`, and the last to
  // leave raises `Released`.
  if (finger.Pressed && ++hit.Button->fingers == 1) hit.Button->Pressed.Raise();
}

void TouchRouter::Move(Finger& finger, Vec2 pixel) {
  if (!finger.Scroller) return;
  ScrollView& view = *finger.Scroller;
  const float distance = (ToLocal(pixel, view) - ToLocal(finger.Start, view))[view.Axis()];
  if (!finger.IsDragging) {
    // At 23 units the button stays pressed; at 24 the drag begins, unless another finger is
    // dragging this view already.
    if (std::abs(distance) < DragThreshold || view.IsDragged()) return;
    finger.IsDragging = true;
    view.BeginDrag();
  }
  view.Drag(distance);
  Release(finger);
}

void TouchRouter::End(Finger& finger, Vec2 pixel) {
  LetGoOfScroller(finger);
  // Kept because `Release` empties the finger. It is tested again before the click, since handlers
  // of `Released` have run in between.
  const Ref<Button> pressed = finger.Pressed;
  const bool isClick = pressed && pressed->fingers == 1 && pressed == HitTest(pixel).Button;
  Release(finger);
  if (isClick && pressed) pressed->OnClicked();
}

void TouchRouter::Release(Finger& finger) {
  Button* button = std::exchange(finger.Pressed, nullptr).Get();
  if (button && --button->fingers == 0) button->Released.Raise();
}

void TouchRouter::LetGoOfScroller(Finger& finger) {
  // Only the finger that drags may end the drag; one that merely rests on the view leaves it
  // going.
  if (std::exchange(finger.IsDragging, false) && finger.Scroller) finger.Scroller->EndDrag();
  finger.Scroller = nullptr;
}

void TouchRouter::DropLostTargets(Finger& finger) {
  if (finger.Pressed && !(finger.Pressed->IsInteractable && Answers(*finger.Pressed))) Release(finger);
  if (finger.Scroller && !Answers(*finger.Scroller)) LetGoOfScroller(finger);
}

}  // namespace engine
