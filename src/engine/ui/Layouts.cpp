/*
 * Places child rectangles in lines or grids. `Layout::Arrange` gathers the children that take part
 * and hands them to `ArrangeItems`, which measures them, calls `MakeRoom` to fit its own
 * rectangle, and then places each with `Cover`. Since y points up, columns and grid rows are
 * counted down from the top.
 */
#include "engine/ui/Layouts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Layout::Rebuild() { Canvases::Get().Rebuild(Object()); }

void Layout::Arrange() {
  items.clear();
  for (const auto& child : Object().Children()) {
    auto* rect = child->FindComponent<UiRect>();
    if (rect && child->IsActive() && !rect->IgnoreLayout) items.push_back(rect);
  }
  ArrangeItems(items);
}

Rect Layout::MakeRoom(Vec2 content) {
  for (int axis : {0, 1}) {
    if (Fits(axis)) Rectangle().FixLength(axis, content[axis] + Padding.Total()[axis]);
  }
  // Read after the lengths are fixed, so the room reflects the new size.
  return Padding.Shrink(Rectangle().Local());
}

void Layout::Pin(UiRect& child, int axis) { child.Pin(axis, ToFraction(Alignment::TopLeft)[axis]); }

// A layout that fits its content has no spare length to share out, so flex counts for nothing
// there.
float LineLayout::FlexOf(const UiRect& child) const { return Fits(along) ? 0 : child.Flex; }

void LineLayout::ArrangeItems(const std::vector<UiRect*>& children) {
  Vec2 content;
  float totalFlex = 0;
  for (UiRect* child : children) {
    Pin(*child, along);
    // A stretched child takes its size across from the room, so it cannot help to decide that
    // size.
    if (!child->IsStretched(across)) {
      Pin(*child, across);
      content[across] = std::max(content[across], child->Size()[across]);
    }
    totalFlex += FlexOf(*child);
    // Flexible children add only their spacing. Fixed ones of 100 and 50 with a spacing of 10 make
    // 160.
    content[along] += (FlexOf(*child) > 0 ? 0 : child->Size()[along]) + (child == children[0] ? 0 : Spacing);
  }

  const Rect room = MakeRoom(content);
  const Vec2 alignment = ToFraction(Align);
  const float spare = room.Size()[along] - content[along];
  const bool runsDown = along == 1;
  // Flexible children use up the spare length, so the line then starts at the edge; otherwise the
  // alignment shifts it.
  float advance = totalFlex > 0 ? 0 : spare * (runsDown ? 1 - alignment.y : alignment.x);
  for (UiRect* child : children) {
    Vec2 size = child->Size();
    // A spare 90 shared by flexes 1 and 2 gives 30 and 60. When the content overflows, they shrink
    // to zero.
    if (FlexOf(*child) > 0) size[along] = std::max(spare, 0.0f) * child->Flex / totalFlex;
    if (child->IsStretched(across)) size[across] = room.Size()[across];

    Vec2 corner = room.Min + (room.Size() - size) * alignment;
    corner[along] = runsDown ? room.Max.y - advance - size.y : room.Min.x + advance;
    child->Cover({corner, corner + size});
    advance += size[along] + Spacing;
  }
}

void GridLayout::ArrangeItems(const std::vector<UiRect*>& children) {
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = CellSize + Spacing;
  const float width = Rectangle().Size().x - Padding.Total().x;
  // The last cell needs no spacing after it, so one spacing is added to the width: 320 with cells
  // of 100 and a spacing of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding.
  const int fitting =
      FitWidth ? count : static_cast<int>((width + Spacing.x + 0.01f) / std::max(pitch.x, 1.0f));
  const int columns = std::max(Columns > 0 ? Columns : fitting, 1);
  const auto extentOf = [&](int across, int down) {
    return glm::max(Vec2(across, down) * pitch - Spacing, 0.0f);
  };

  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Rect room = MakeRoom(extentOf(std::min(columns, count), rows));
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Each row is aligned by its own width: in that example the last row is one cell wide.
    const Vec2 extent = extentOf(std::min(columns, count - row * columns), rows);
    const Vec2 corner =
        room.Min + (room.Size() - extent) * ToFraction(Align) + Vec2(i % columns, rows - 1 - row) * pitch;
    Pin(*children[i], 0);
    Pin(*children[i], 1);
    children[i]->Cover({corner, corner + CellSize});
  }
}

}  // namespace engine
