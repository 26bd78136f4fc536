#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Json;
struct ReadContext;

/// The rectangle of a UI object. Its anchors are shares of the parent's rectangle, and its pivot is the
/// object's own position, so the object may be moved either way. Every change takes effect at once, for the
/// descendants too; only layouts wait for the end of the frame.
class UiRect final : public Component, public AnimatedPropertySource {
 public:
  /// The object's rectangle; one that fills the parent is added when it has none.
  static UiRect& Of(SceneObject& object);

  /// The pivot's distance from the anchors; y is up.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  /// The actual size, whatever the anchors.
  Vec2 Size() const { return size; }
  void SetSize(Vec2 newSize);
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }

  /// Sets the length along one axis, which from now on does not follow the parent.
  void FixLength(int axis, float length);

  Vec2 AnchorMin() const { return anchors.Min; }
  Vec2 AnchorMax() const { return anchors.Max; }
  /// Keeps the anchored position, and how much larger than the anchors' box the rectangle is.
  void SetAnchors(Vec2 min, Vec2 max);
  bool IsStretched(int axis) const { return anchors.Min[axis] != anchors.Max[axis]; }

  /// Anchors one axis at a share of the parent, without moving or resizing the rectangle.
  void Pin(int axis, float share);

  Vec2 Pivot() const { return pivot; }
  /// The rectangle stays where it is.
  void SetPivot(Vec2 newPivot);

  /// Puts the bottom-left and top-right corners at these distances from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);

  /// Covers `box`, which is in the parent's space.
  void Cover(const Rect& box);

  /// The rectangle in the object's own space.
  Rect Local() const { return {-pivot * size, (1.0f - pivot) * size}; }
  Vec3 WorldCenter() const;
  /// For a point in the rectangle's plane. False while the object is scaled to nothing.
  bool ContainsWorldPoint(Vec3 point) const;
  /// The box around the rectangle, in the space of another object.
  Rect BoundsIn(const SceneObject& space) const;

  void ReadFrom(const Json& json, const ReadContext& context);
  std::optional<AnimatedProperty> FindAnimatedProperty(std::string_view name) override;

  /// The parent's layout leaves the rectangle alone.
  bool IgnoreLayout = false;
  /// Above 0, the rectangle's share of the room that is left in the parent's row or column.
  float Flex = 0;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override { NotifyParent(); }
  void OnMovedInTree(bool keptWorldPose) override;

  void FindParent();
  Rect AnchorBox() const;
  Vec2 AnchorPoint() const;
  Rect BoxInParent() const;
  void Place(Vec2 position);
  void Resize(Vec2 newSize);
  void PlaceChildren();
  void NotifyElements() const;
  void NotifyParent() const;

  Ref<UiRect> parent;
  Rect anchors{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot{0.5f};
  /// How much larger than the anchors' box the rectangle is.
  Vec2 extraSize;
  Vec2 size;
  Vec2 anchoredPosition;
  /// The local position that `anchoredPosition` stands for; the object may have been moved since.
  Vec2 placedAt;
};

}  // namespace engine
