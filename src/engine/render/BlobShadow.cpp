/*
 * Lays the batcher's soft disc flat at a fixed world height below the object, following its turn
 * and scale but not its tilt or height.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Batcher.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<BoundingSphere> BlobShadow::Bounds() const {
  const Vec3 position = Object().Position();
  const Vec3 scale = Object().WorldScale();
  // Half the diagonal reaches the corners: a 3 by 4 shadow has radius 2.5.
  return BoundingSphere{{position.x, GroundHeight, position.z},
                        glm::length(Size * Vec2(scale.x, scale.z)) / 2};
}

void BlobShadow::Draw(const RenderView& view, Batcher& batch) {
  const Vec3 scale = Object().WorldScale();
  const Vec3 sideways = Normalized(Object().Right() * Vec3(1, 0, 1));
  // An object whose right side points straight up leaves no direction on the ground, so a fixed
  // one stands in.
  const Vec3 right = sideways == Vec3(0) ? AxisRight : sideways;
  const Color shade = view.Light.Shadow.WithAlpha(view.Light.Shadow.A * Strength);
  batch.AddQuad(&batch.SoftDisc(), Bounds()->Center, right * (Size.x * scale.x / 2),
                glm::cross(right, AxisUp) * (Size.y * scale.z / 2), shade);
}

std::optional<std::uint64_t> BlobShadow::StillDigest() const {
  return PictureDigest().Add(Object().WorldMatrix()).Add(Size).Add(Strength).Add(GroundHeight).Value();
}

}  // namespace engine
