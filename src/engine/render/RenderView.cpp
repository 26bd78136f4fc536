/*
 * Tests world-space shapes against `ViewProjection`: `Sees` culls spheres by the six planes of the
 * view, and `ScreenRectOf` boxes projected points in pixels, taking a sphere by its bounding cube.
 */
#include "engine/render/RenderView.h"

#include <array>

namespace engine {

bool RenderView::Sees(const BoundingSphere& sphere) const {
  // Each side of the view is the matrix's last row plus or minus one of the others.
  const Mat4 rows = glm::transpose(ViewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The planes are not normalised, so the radius is scaled instead: with a normal of length 2
      // and a radius of 3, only values below -6 reject.
      if (glm::dot(side, Vec4(sphere.Center, 1)) < -sphere.Radius * glm::length(Vec3(side))) return false;
    }
  }
  return true;
}

std::optional<Rect> RenderView::ScreenRectOf(std::span<const Vec3> points) const {
  std::optional<Rect> rect;
  for (const Vec3& point : points) {
    const Vec4 clip = ViewProjection * Vec4(point, 1);
    // Dividing by a w near zero or below would blow up or mirror the point, so one such point
    // voids the whole box.
    if (clip.w <= 1e-4f) return std::nullopt;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(Size);
    rect = rect ? Rect{glm::min(rect->Min, pixel), glm::max(rect->Max, pixel)} : Rect{pixel, pixel};
  }
  return rect;
}

std::optional<Rect> RenderView::ScreenRectOf(const BoundingSphere& sphere) const {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    corners[i] = sphere.Center + side * sphere.Radius;
  }
  return ScreenRectOf(corners);
}

}  // namespace engine
