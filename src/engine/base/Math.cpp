/*
 * Implements the vector and rotation helpers on top of glm. Angles come in and go out as degrees
 * and are converted to radians only around the trigonometry. Input without a direction, such as a
 * zero vector, gets a defined result instead of a division by zero.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float Tiny = 1e-5f;

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > Tiny ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // With a distance of 10 and a maximum of 4, the result lies 0.4 of the way. The test for 0
  // prevents a division by zero when `maxDistance` is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, AxisUp) * AngleAxis(degrees.x, AxisRight) * AngleAxis(degrees.z, AxisForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // In the order used by `FromEuler`, the y of the forward axis is minus the sine of the pitch.
  // Rounding can push it slightly past 1, where `asin` would give NaN, hence the clamp.
  const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
  // Looking straight up or down, yaw and roll turn about the same axis; all of it counts as yaw.
  if (std::abs(axes[2].y) > 1 - Tiny) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // `forward` is parallel to `up`, or `up` is zero. The substitute is picked by how steep
  // `forward` is, so that it cannot be parallel as well.
  if (right == Vec3(0)) {
    right = Normalized(glm::cross(std::abs(forward.y) > 0.5f ? AxisForward : AxisUp, forward));
  }
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. It is the cosine of half the angle, hence the factor 2.
  const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
  return degrees <= maxDegrees || degrees == 0 ? to : glm::slerp(from, to, maxDegrees / degrees);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
