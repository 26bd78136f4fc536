/*
 * Measures objects as axis-aligned boxes and compares them with the camera's view. An object's own
 * collider is preferred, then its own drawable, and only without either are its children's
 * drawables joined.
 */
#include "battle/camera/BoundsHelper.h"

#include "battle/camera/MainCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace game::BoundsHelper {
namespace {

Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

Bounds BoundsOf(const Collider& collider) {
  const SceneObject& object = collider.Object();
  const Vec3 half = collider.Extents();
  // Sums the reach of each turned axis to enclose the rotated box: half sizes (2, 1, 1) turned 90
  // degrees about y give (1, 1, 2).
  const Vec3 extents = glm::abs(object.Right() * half.x) + glm::abs(object.Up() * half.y) +
                       glm::abs(object.Forward() * half.z);
  return Around(object.Position() + object.Rotation() * collider.Center(), extents);
}

Bounds BoundsOf(const Drawable& drawable) {
  const auto sphere = drawable.Bounds();
  return sphere ? Around(sphere->Center, Vec3(sphere->Radius)) : Around(drawable.Object().Position(), {});
}

}  // namespace

Bounds CalculateObjectBounds(const SceneObject& object) {
  if (const auto* collider = object.FindComponent<Collider>()) return BoundsOf(*collider);
  if (const auto* drawable = object.FindComponent<Drawable>()) return BoundsOf(*drawable);

  // Starts as a point, so the result includes the object's position and is just that point when no
  // drawable is found.
  Bounds whole = Around(object.Position(), {});
  for (const Drawable* drawable : object.FindAllInChildren<Drawable>()) {
    const Bounds part = BoundsOf(*drawable);
    whole = {glm::min(whole.Min, part.Min), glm::max(whole.Max, part.Max)};
  }
  return whole;
}

Bounds TransformBoundsToWorldSpace(const Bounds& bounds, const Mat4& matrix) {
  return {matrix * Vec4(bounds.Min, 1), matrix * Vec4(bounds.Max, 1)};
}

bool BoundsFullyContained(const Bounds& contained, const Bounds& container) {
  return container.Contains(contained.Min) && container.Contains(contained.Max);
}

Vec3 CalculateDistanceToCameraBorder(const Bounds& bounds) {
  const float size = MainCamera().OrthographicSize;
  // Taking the larger magnitude of both corners makes their order irrelevant. Negative means
  // within the border: with size 5 and aspect 2, x from -12 to 3 gives 12 - 10 = 2, and y up to 4
  // gives -1.
  return glm::max(glm::abs(bounds.Min), glm::abs(bounds.Max)) - Vec3(size * MainCamera().Aspect(), size, 0);
}

Vec3 CalculateDistance(const SceneObject& object) {
  const Bounds seen =
      TransformBoundsToWorldSpace(CalculateObjectBounds(object), MainCamera().WorldToCameraMatrix());
  const Mat4 unturn = glm::mat4_cast(glm::inverse(MainCamera().Object().Rotation()));
  return CalculateDistanceToCameraBorder(TransformBoundsToWorldSpace(seen, unturn));
}

}  // namespace game::BoundsHelper
