/*
 * Works out where UI rectangles lie and passes changes on. Changes of position, size or anchors
 * end in `Place`, which puts the object at its anchor point plus the anchored position and hands
 * the new size to `Resize`; from there a real change of size reaches the children, the elements on
 * the object and the parent's elements. `RectDescription` turns an asset's fields into anchors and
 * corner offsets. Since the object can also be moved from outside, code that keeps the position
 * reads `AnchoredPosition()`, which includes that shift, and not the field.
 */
#include "engine/ui/UiRect.h"

#include "engine/base/ReadValue.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/UiElement.h"

namespace engine {
namespace {

/// Smaller changes of size are rounding errors, which must not keep layouts busy.
constexpr float SizeTolerance = 1e-3f;
constexpr float DefaultLength = 100;

// The first nine must stay in the order of `Alignment`, because `ToShares` casts them to it.
NAMED_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopStretch,
           MiddleStretch, BottomStretch, LeftStretch, CenterStretch, RightStretch, Fill);

Rect ToShares(Anchor anchor) {
  switch (anchor) {
    case Anchor::TopStretch: return {{0, 1}, {1, 1}};
    case Anchor::MiddleStretch: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::BottomStretch: return {{0, 0}, {1, 0}};
    case Anchor::LeftStretch: return {{0, 0}, {0, 1}};
    case Anchor::CenterStretch: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::RightStretch: return {{1, 0}, {1, 1}};
    case Anchor::Fill: return {{0, 0}, {1, 1}};
    default: return {ToFraction(static_cast<Alignment>(anchor)), ToFraction(static_cast<Alignment>(anchor))};
  }
}

/// A rectangle as assets write it.
struct RectDescription {
  STORED_FIELDS(Anchor, AnchorMin, AnchorMax, Size, Width, Height, Margin, Position, Pivot, Flex,
                IgnoreLayout)

  Rect Anchors() const {
    // Without an `Anchor`, a rectangle that gives any length sits at the parent's centre, and one
    // that gives none fills the parent.
    const bool hasSize = Size || Width || Height;
    const Rect shares = ToShares(Anchor.value_or(hasSize ? Anchor::Center : Anchor::Fill));
    return {AnchorMin.value_or(shares.Min), AnchorMax.value_or(shares.Max)};
  }

  /// The edge that the rectangle is anchored to, or else its middle.
  Vec2 Alignment() const {
    const Rect anchors = Anchors();
    const auto along = [&](int axis) {
      // `TopStretch`, for example, gives 0.5 across and 1 upwards.
      return anchors.Max[axis] == 0 ? 0 : anchors.Min[axis] == 1 ? 1 : 0.5f;
    };
    return {along(0), along(1)};
  }

  /// The corners' distances from their anchors.
  Rect Offsets() const {
    const Vec2 whole = Size.value_or(Vec2(DefaultLength));
    const Vec2 size(Width.value_or(whole.x), Height.value_or(whole.y));
    const Rect anchors = Anchors();
    Rect offsets = Margin.Shrink({});
    for (int axis : {0, 1}) {
      // A stretched axis keeps the margins as its offsets and ignores the size.
      if (anchors.Min[axis] != anchors.Max[axis]) continue;
      const float alignment = Alignment()[axis];
      const float margin = alignment == 0 ? offsets.Min[axis] : alignment == 1 ? offsets.Max[axis] : 0;
      // At the right edge, an `offsets.Max` of -10 and a width of 50 give a rectangle from -60 to
      // -10.
      offsets.Min[axis] = margin - alignment * size[axis];
      offsets.Max[axis] = offsets.Min[axis] + size[axis];
    }
    return {offsets.Min + Position, offsets.Max + Position};
  }

  std::optional<engine::Anchor> Anchor;
  std::optional<Vec2> AnchorMin, AnchorMax, Size, Pivot;
  std::optional<float> Width, Height;
  Insets Margin;
  Vec2 Position;
  float Flex = 0;
  bool IgnoreLayout = false;
};

}  // namespace

UiRect& UiRect::Of(SceneObject& object) {
  if (auto* existing = object.FindComponent<UiRect>()) return *existing;
  auto& added = object.AddComponent<UiRect>();
  added.anchors = ToShares(Anchor::Fill);
  // The anchors are set after the component was added, so the rectangle is placed here with the
  // new ones.
  added.OnLoaded();
  return added;
}

void UiRect::ReadFrom(const Json& json, const ReadContext& context) {
  const auto description = Read<RectDescription>(json, context);
  const Rect offsets = description.Offsets();
  anchors = description.Anchors();
  pivot = description.Pivot.value_or(description.Alignment());
  // On a stretched axis this is not a real size yet: offsets of 10 and -10 give -20, and `Place`
  // makes that 280 in a parent 300 wide.
  size = extraSize = offsets.Size();
  anchoredPosition = offsets.Min + pivot * extraSize;
  Flex = description.Flex;
  IgnoreLayout = description.IgnoreLayout;
}

void UiRect::OnLoaded() {
  FindParent();
  const Vec2 position = Object().LocalPosition();
  // If the object is still where it was last placed, the stored anchored position holds. Otherwise
  // its local position wins, and the anchored position is derived from it.
  Place(position == placedAt ? anchoredPosition : position - AnchorPoint());
}

void UiRect::OnEnable() {
  if (!parent) OnLoaded();
  NotifyParent();
}

void UiRect::OnMovedInTree(bool keptWorldPose) {
  // `parent` is still the old one here, so its layout hears of the loss; the call at the end tells
  // the new one.
  NotifyParent();
  FindParent();
  if (keptWorldPose) {
    Cover(BoxInParent());
  } else {
    Place(AnchoredPosition());
  }
  NotifyParent();
}

void UiRect::FindParent() {
  SceneObject* above = Object().Parent();
  // Once there is a rectangle anywhere above, the direct parent is given one if it has none, so
  // the chain has no gaps.
  parent = above && above->FindInParents<UiRect>() ? &Of(*above) : nullptr;
}

Vec2 UiRect::AnchoredPosition() const {
  // Placed at 100 for an anchored position of 20 and since moved to 130, the object reports 50.
  return anchoredPosition + (Vec2(Object().LocalPosition()) - placedAt);
}

void UiRect::SetAnchoredPosition(Vec2 position) { Place(position); }

void UiRect::SetSize(Vec2 newSize) {
  extraSize = newSize - AnchorBox().Size();
  Place(AnchoredPosition());
}

void UiRect::FixLength(int axis, float length) {
  // Pinning where the pivot falls between the anchors leaves the anchor point where it was, so the
  // new length grows or shrinks around the pivot.
  if (IsStretched(axis)) Pin(axis, LerpUnclamped(anchors.Min[axis], anchors.Max[axis], pivot[axis]));
  extraSize[axis] = length;
  Place(AnchoredPosition());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  anchors = {min, max};
  Place(AnchoredPosition());
}

void UiRect::Pin(int axis, float share) {
  if (anchors.Min[axis] == share && anchors.Max[axis] == share) return;
  anchors.Min[axis] = anchors.Max[axis] = share;
  // `BoxInParent` does not depend on the anchors, so it still gives the old box after they have
  // changed.
  Cover(BoxInParent());
}

void UiRect::SetPivot(Vec2 newPivot) {
  // Read before the pivot changes, as `Local` depends on the pivot.
  const Rect box = BoxInParent();
  pivot = newPivot;
  Cover(box);
  // The size is the same, so `Resize` does not reach the children, yet the pivot has shifted the
  // space they are anchored in.
  PlaceChildren();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  extraSize = max - min;
  // Offsets of 10 and -30 with a pivot of 0.5 give an extra size of -40 and a position of -10.
  Place(min + pivot * extraSize);
}

void UiRect::Cover(const Rect& box) {
  const Rect anchorBox = AnchorBox();
  SetOffsets(box.Min - anchorBox.Min, box.Max - anchorBox.Max);
}

Vec3 UiRect::WorldCenter() const { return Object().TransformPoint(Vec3(Local().Center(), 0)); }

bool UiRect::ContainsWorldPoint(Vec3 point) const {
  const Mat4& toWorld = Object().WorldMatrix();
  const Vec3 right = toWorld[0], up = toWorld[1], offset = point - Vec3(toWorld[3]);
  const Vec2 squaredScale(SqrLength(right), SqrLength(up));
  if (squaredScale.x == 0 || squaredScale.y == 0) return false;
  // Each dot product is the local coordinate times the squared scale. At scale 2, a point at local
  // x 5 lies 10 away, and 10 * 2 / 4 is 5 again. No matrix has to be inverted.
  return Local().Contains(Vec2(glm::dot(offset, right), glm::dot(offset, up)) / squaredScale);
}

Rect UiRect::BoundsIn(const SceneObject& space) const {
  return BoundsOfMapped(Local(), [&](Vec2 corner) {
    return Vec2(space.InverseTransformPoint(Object().TransformPoint(Vec3(corner, 0))));
  });
}

std::optional<AnimatedProperty> UiRect::FindAnimatedProperty(std::string_view name) {
  if (name == "AnchoredPosition") {
    return AnimatedProperty{[this] { return Vec4(AnchoredPosition(), 0, 0); },
                            [this](Vec4 value) { SetAnchoredPosition(value); }};
  }
  if (name == "Size") {
    return AnimatedProperty{[this] { return Vec4(size, 0, 0); }, [this](Vec4 value) { SetSize(value); }};
  }
  return std::nullopt;
}

Rect UiRect::AnchorBox() const {
  // Without a parent the box is empty and at the origin, so the anchored position equals the local
  // one and `extraSize` is the whole size.
  if (!parent) return {};
  const Rect outer = parent->Local();
  return {outer.Min + anchors.Min * outer.Size(), outer.Min + anchors.Max * outer.Size()};
}

Vec2 UiRect::AnchorPoint() const {
  const Rect box = AnchorBox();
  return box.Min + pivot * box.Size();
}

Rect UiRect::BoxInParent() const {
  const Vec2 position = Object().LocalPosition();
  return {position + Local().Min, position + Local().Max};
}

void UiRect::Place(Vec2 position) {
  anchoredPosition = position;
  placedAt = AnchorPoint() + position;
  const Vec3 current = Object().LocalPosition();
  if (Vec2(current) != placedAt) Object().SetLocalPosition(Vec3(placedAt, current.z));
  // The size stops at 0, but `extraSize` keeps its negative value, so the rectangle reappears when
  // the parent grows enough.
  Resize(glm::max(AnchorBox().Size() + extraSize, 0.0f));
}

void UiRect::Resize(Vec2 newSize) {
  // A tiny change is not stored either, so a series of them adds up against the old size until it
  // counts.
  if (glm::distance(newSize, size) < SizeTolerance) return;
  size = newSize;
  PlaceChildren();
  NotifyElements();
  NotifyParent();
}

void UiRect::PlaceChildren() {
  for (const auto& child : Object().Children()) {
    auto* rect = child->FindComponent<UiRect>();
    // A child that is not linked to this rectangle is left out; `OnLoaded` links and places it.
    if (rect && rect->parent == this) rect->Place(rect->AnchoredPosition());
  }
}

void UiRect::NotifyElements() const {
  for (const auto& component : Object().Components()) {
    if (auto* element = dynamic_cast<UiElement*>(component.get())) element->OnLayoutChanged();
  }
}

void UiRect::NotifyParent() const {
  if (parent && !IgnoreLayout) parent->NotifyElements();
}

}  // namespace engine
