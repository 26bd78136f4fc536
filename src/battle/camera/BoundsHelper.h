#pragma once

#include "core/Prelude.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A box along the axes.
struct Bounds {
  Vec3 Min;
  Vec3 Max;

  bool Contains(Vec3 point) const { return glm::clamp(point, Min, Max) == point; }
};

/// Measures objects against the view of the main camera, taken as orthographic.
namespace BoundsHelper {

/// Around the object's collider; else around what it draws; else around what its descendants draw.
Bounds CalculateObjectBounds(const SceneObject& object);
/// Carries only the two corners over.
Bounds TransformBoundsToWorldSpace(const Bounds& bounds, const Mat4& matrix);
bool BoundsFullyContained(const Bounds& contained, const Bounds& container);

/// How far the box reaches beyond the view in x and y, and how deep it reaches in z.
Vec3 CalculateDistanceToCameraBorder(const Bounds& bounds);
Vec3 CalculateDistance(const SceneObject& object);

}  // namespace BoundsHelper
}  // namespace game
