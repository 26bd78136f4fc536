#pragma once

#include "engine/ui/RectClip.h"

namespace engine {

/// A window on a larger rectangle, which a finger drags and flings and which springs back at its ends.
/// Content that is smaller than the window rests where its pivot says.
class ScrollView final : public RectClip {
 public:
  STORED_FIELDS(Content, IsHorizontal)

  /// From 0, with the content's bottom (or left) end showing, to 1 at its top (or right) end.
  float NormalizedPosition() const;
  /// Lays the content out first, and stops any movement.
  void SetNormalizedPosition(float position);
  void ScrollToTop() { SetNormalizedPosition(1); }
  /// Brings a descendant as near to the middle of the window as the ends allow.
  void ScrollTo(const UiRect& target);
  void StopMovement() { velocity = 0; }
  bool IsDragged() const { return isDragged; }

  bool CatchesTouches() const override { return true; }

  /// A child of this object.
  Ref<UiRect> Content;
  bool IsHorizontal = false;
  /// Fingers do not move it; what is inside still answers them.
  bool IsLocked = false;

 private:
  friend class TouchRouter;

  /// The least and the greatest anchored position of the content at rest.
  struct Range {
    float Min, Max;
    float Clamp(float value) const { return std::clamp(value, Min, Max); }
  };

  void OnLoaded() override;
  void OnDisable() override;
  void OnLateFrame() override;

  /// Distances are along the scrolling axis, in this object's units.
  void BeginDrag();
  void Drag(float distanceFromStart);
  void EndDrag() { isDragged = false; }
  bool IsFlying() const;
  void Coast(float seconds);

  int Axis() const { return IsHorizontal ? 0 : 1; }
  Range Limits() const;
  float Offset() const;
  void SetOffset(float offset);

  bool isDragged = false;
  float dragStart = 0;
  float previousOffset = 0;
  float velocity = 0;
};

}  // namespace engine
