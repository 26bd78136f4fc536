#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Places the active children's rectangles, anchored at its top-left corner, whenever one of them comes, goes
/// or is resized. While it is disabled they stay where they are.
class Layout : public UiElement {
 public:
  STORED_FIELDS(Padding, Align, FitWidth, FitHeight)

  /// Arranges the whole subtree now, active or not. Call it also after changing a field.
  void Rebuild();

  Insets Padding;
  Alignment Align = Alignment::Center;
  /// The layout's own rectangle takes the width, or height, of its content.
  bool FitWidth = false;
  bool FitHeight = false;

 protected:
  bool Fits(int axis) const { return axis == 0 ? FitWidth : FitHeight; }
  /// Fits the rectangle to content of that size where asked to, and returns the room inside the padding.
  Rect MakeRoom(Vec2 content);
  /// Anchors a child at the left or the top edge, so that it keeps its size when this rectangle changes.
  static void Pin(UiRect& child, int axis);

  virtual void ArrangeItems(const std::vector<UiRect*>& children) = 0;

 private:
  void OnEnable() override { RequestArrange(); }
  void OnLayoutChanged() override { RequestArrange(); }
  void Arrange() override;

  std::vector<UiRect*> items;
};

/// A row or a column. A child keeps its size, unless it has a `Flex` or is stretched across the line.
class LineLayout : public Layout {
 public:
  STORED_FIELDS_EXTENDING(Layout, Spacing)

  float Spacing = 0;

 protected:
  explicit LineLayout(int axis) : along(axis), across(1 - axis) {}

 private:
  void ArrangeItems(const std::vector<UiRect*>& children) override;
  float FlexOf(const UiRect& child) const;

  int along;
  int across;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

/// Rows of equal cells, from the top. A last row that is not full follows the alignment.
class GridLayout final : public Layout {
 public:
  STORED_FIELDS_EXTENDING(Layout, CellSize, Spacing, Columns)

  Vec2 CellSize{100};
  Vec2 Spacing;
  /// With 0, as many as fit.
  int Columns = 0;

 private:
  void ArrangeItems(const std::vector<UiRect*>& children) override;
};

}  // namespace engine
