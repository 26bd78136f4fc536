/*
 * Reports the labels and buttons that a player could see or scroll to. `InspectUi` brings the
 * layout up to date, collects the placed elements and passes each to `Sight`, which drops what
 * cannot be seen and measures the rest in screen pixels. Whether something is covered or can be
 * pressed is answered by the touch router's own hit test over the same list. The list's order,
 * back to front, decides what lies over what.
 */
#include "engine/ui/Inspection.h"

#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr float LeastVisibleAlpha = 0.02f;

using Elements = std::vector<PlacedElement>;

// Maps the corners through the world to the screen and takes their bounds, so a turned element
// gets its enclosing box.
Rect ToScreen(const Rect& area, const SceneObject& space, const Canvas& root) {
  return BoundsOfMapped(
      area, [&](Vec2 corner) { return root.WorldToScreen(space.TransformPoint(Vec3(corner, 0))); });
}

Rect ScreenRectOf(const UiElement& element, const Canvas& root) {
  return ToScreen(element.Rectangle().Local(), element.Object(), root);
}

/// The part of an element that is neither clipped away nor off the screen.
Rect ShownPart(const Rect& screenRect, const UiState& state) {
  Rect onScreen = screenRect.Intersection({Vec2(0), Platform::Get().ScreenSize()});
  // The default clip means no clipping, and is caught before it would be mapped like a real
  // rectangle.
  if (state.Clip == UiState().Clip) return onScreen;
  if (state.Clip.IsEmpty()) return {};
  // Clips are kept in the space of the root canvas, not of the element.
  return onScreen.Intersection(ToScreen(state.Clip, state.Root->Object(), *state.Root));
}

std::optional<Vec2> FindTouchPoint(const Button& button, const Rect& shown, const Elements& elements) {
  if (!button.IsInteractable) return std::nullopt;
  // Tries the middle first, then points a tenth in from the edges: nine in all. A button that can
  // be hit only between them yields nothing.
  for (float y : {0.5f, 0.1f, 0.9f}) {
    for (float x : {0.5f, 0.1f, 0.9f}) {
      const Vec2 point = shown.Min + Vec2(x, y) * shown.Size();
      if (TouchRouter::Get().HitTest(point, elements).Button == &button) return point;
    }
  }
  return std::nullopt;
}

bool IsCovered(const UiSighting& sighting, const PlacedElement& placed, Vec2 point,
               const Elements& elements) {
  const UiElement* top = TouchRouter::Get().HitTest(point, elements).Element;
  // A label inside a button is judged as the button, so the button's other parts do not count as
  // covering it.
  const SceneObject& own = sighting.Button ? sighting.Button->Object() : *sighting.Object;
  if (!top || top->Object().IsInside(own)) return false;
  // Compares addresses within the one list, so `placed` must refer to an entry of `elements` and
  // not to a copy. A hit further back in the list covers nothing.
  return &*std::ranges::find(elements, top, &PlacedElement::Element) > &placed;
}

void DescribeLabel(const Label& label, const Canvas& root, UiSighting& sighting) {
  sighting.IsLabel = true;
  sighting.Text = Trim(label.PlainText());
  sighting.Overflows = label.Overflows();
  sighting.FontSize = label.FittedSize();
  sighting.IsTooSmall = root.Mode == CanvasMode::Screen && sighting.FontSize < LeastReadableFontSize;
}

void FindHidingView(const Canvas& root, UiSighting& sighting) {
  auto* view = sighting.Object->FindInParents<ScrollView>();
  if (!view) return;
  // Only the middle counts: a row that is half in view can still be reported as hidden by the
  // view.
  const Rect window = ScreenRectOf(*view, root);
  if (window.Contains(sighting.ScreenRect.Center())) return;
  sighting.HiddenBy = view;
  sighting.ScrollViewRect = window;
}

std::optional<UiSighting> Sight(const PlacedElement& placed, const Elements& elements) {
  const auto& [element, state] = placed;
  const auto* label = dynamic_cast<const Label*>(element);
  if (!label && !dynamic_cast<const Button*>(element)) return std::nullopt;
  // A label's own colour fades it as well as the inherited tint; for a button the tint alone
  // decides.
  if (state.Tint.A * (label ? label->Color.A : 1) < LeastVisibleAlpha) return std::nullopt;
  if (label && label->Text().empty()) return std::nullopt;

  SceneObject& object = element->Object();
  UiSighting sighting{.Object = object, .Name = object.Name, .Button = object.FindInParents<Button>()};
  sighting.ScreenRect = ScreenRectOf(*element, *state.Root);
  const Rect shown = ShownPart(sighting.ScreenRect, state);
  sighting.IsOnScreen = !shown.IsEmpty();
  FindHidingView(*state.Root, sighting);
  // Runs after `FindHidingView`, because an element off the screen is kept only if scrolling could
  // bring it back.
  if (sighting.ScreenRect.IsEmpty() || (!sighting.IsOnScreen && !sighting.HiddenBy)) return std::nullopt;

  if (label) DescribeLabel(*label, *state.Root, sighting);
  if (sighting.IsOnScreen) {
    // Tests the middle of the visible part, since the middle of the whole rectangle may be clipped
    // away.
    sighting.IsCovered = IsCovered(sighting, placed, shown.Center(), elements);
    if (sighting.Button) sighting.TouchPoint = FindTouchPoint(*sighting.Button, shown, elements);
  }
  return sighting;
}

}  // namespace

std::vector<UiSighting> InspectUi() {
  // Must come first, or the rectangles measured below could be out of date.
  Canvases::Get().UpdateLayout();
  const Elements& elements = Canvases::Get().Collect();
  std::vector<UiSighting> sightings;
  for (const PlacedElement& placed : elements) {
    if (auto sighting = Sight(placed, elements)) sightings.push_back(std::move(*sighting));
  }
  return sightings;
}

}  // namespace engine
