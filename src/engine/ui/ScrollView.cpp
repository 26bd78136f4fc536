/*
 * Scrolls one child along one axis by changing its anchored position. During a drag, `Drag` moves
 * the content while `OnLateFrame` measures its speed; afterwards `Coast` carries that speed on and
 * springs the content back inside `Limits`. Jumps through `SetNormalizedPosition` and `ScrollTo`
 * rebuild the layout first, since the limits depend on current sizes, and end any movement.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 20;

/// Below these, in units per second, the content stops, and a touch presses a button instead of catching it.
constexpr float RestSpeed = 5;
constexpr float FlightSpeed = 200;
constexpr float RestDistance = 0.5f;

/// How far the content follows a finger that has pulled it `excess` past its end.
float RubberBand(float excess, float window) {
  constexpr float Give = 0.55f;
  // Nearly proportional at first, and never more than the window's length: an excess of 100 in a
  // window of 1000 moves the content about 52.
  return Give * excess / (1 + Give * std::abs(excess) / std::max(window, 1.0f));
}

}  // namespace

float ScrollView::NormalizedPosition() const {
  const Range limits = Limits();
  // Runs from the greatest offset to the least, so 0 stands for `Max` and 1 for `Min`.
  return InverseLerp(limits.Max, limits.Min, Offset());
}

void ScrollView::SetNormalizedPosition(float position) {
  Canvases::Get().Rebuild(Object());
  const Range limits = Limits();
  SetOffset(Lerp(limits.Max, limits.Min, position));
  StopMovement();
}

void ScrollView::ScrollTo(const UiRect& target) {
  Canvases::Get().Rebuild(Object());
  const Vec2 toMiddle = Rectangle().Local().Center() - target.BoundsIn(Object()).Center();
  // Clamping keeps a target near an end from pulling the content past it.
  SetOffset(Limits().Clamp(Offset() + toMiddle[Axis()]));
  StopMovement();
}

void ScrollView::OnLoaded() {
  RectClip::OnLoaded();
  // `Limits` adds the content's local position to its edge, which is in this object's space only
  // for a direct child.
  if (!Content || Content->Object().Parent() != &Object()) throw DataError("\"Content\" must name a child");
}

void ScrollView::OnDisable() {
  isDragged = false;
  StopMovement();
}

void ScrollView::OnLateFrame() {
  const float seconds = UnscaledFrameTime();
  if (!Content || seconds <= 0) return;
  if (isDragged) {
    // The exponential weight makes the smoothing independent of the frame rate: after 0.05 seconds
    // the old speed still counts for about 0.37.
    velocity = Lerp((Offset() - previousOffset) / seconds, velocity, std::exp(-VelocitySmoothing * seconds));
    previousOffset = Offset();
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float inside = Limits().Clamp(offset);
  if (velocity == 0 && offset == inside) return;

  // Whatever lies past the end decays: 40 units become about 22 in 0.05 seconds, and snap to the
  // end once below `RestDistance`.
  const float excess = (offset - inside) * std::exp(-SpringRate * seconds);
  SetOffset(std::abs(excess) < RestDistance ? inside : inside + excess);
  velocity *= std::exp(-(offset == inside ? Friction : FrictionPastEnd) * seconds);
  if (std::abs(velocity) < RestSpeed) StopMovement();
}

void ScrollView::BeginDrag() {
  isDragged = true;
  dragStart = previousOffset = Offset();
  StopMovement();
}

void ScrollView::Drag(float distanceFromStart) {
  // Reckoned from the start of the drag, so the rubber band is not applied again to its own
  // result.
  const float wanted = dragStart + distanceFromStart;
  const float inside = Limits().Clamp(wanted);
  SetOffset(inside + RubberBand(wanted - inside, Rectangle().Size()[Axis()]));
}

bool ScrollView::IsFlying() const { return std::abs(velocity) > FlightSpeed; }

ScrollView::Range ScrollView::Limits() const {
  const int axis = Axis();
  const Rect window = Rectangle().Local();
  const float lowEdge = Content->Object().LocalPosition()[axis] + Content->Local().Min[axis];
  // The offset at which the low edges of content and window coincide. With offset 0, a window from
  // -100 to 100 and content from -150 to 150, it is 50; the spare length is -100, so the limits
  // are -50 and 50.
  const float withLowEdgesMeeting = Offset() + window.Min[axis] - lowEdge;
  const float spare = window.Size()[axis] - Content->Size()[axis];
  if (spare < 0) return {withLowEdgesMeeting + spare, withLowEdgesMeeting};
  // Content that fits has a single resting place, where its pivot divides the spare length: a
  // pivot of 1 joins the high edges.
  const float rest = withLowEdgesMeeting + spare * Content->Pivot()[axis];
  return {rest, rest};
}

float ScrollView::Offset() const { return Content->AnchoredPosition()[Axis()]; }

void ScrollView::SetOffset(float offset) {
  Vec2 position = Content->AnchoredPosition();
  position[Axis()] = offset;
  Content->SetAnchoredPosition(position);
}

}  // namespace engine
