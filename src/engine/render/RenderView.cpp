#include "engine/render/RenderView.h"

namespace engine {

bool RenderView::Sees(const BoundingSphere& sphere) const {
  // Each side of the view is the matrix's last row plus or minus one of the others.
  const Mat4 rows = glm::transpose(ViewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& side : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      if (glm::dot(side, Vec4(sphere.Center, 1)) < -sphere.Radius * glm::length(Vec3(side))) return false;
    }
  }
  return true;
}

}  // namespace engine
