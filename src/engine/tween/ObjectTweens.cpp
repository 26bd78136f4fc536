/*
 * Builds tweens of an object's position, rotation and scale. Getter and setter come in as template
 * arguments, so the world and local forms share one body. Vectors and single coordinates go
 * through TweenProperty, while turns interpolate by themselves on top of TweenProgress. The
 * closures hold the object by reference, which relies on that same object being passed as the
 * tween's owner.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <auto Get, auto Set>
Tween TweenVector(SceneObject& object, Vec3 to, float seconds) {
  return TweenProperty(
      object, [&object] { return (object.*Get)(); }, [&object](Vec3 value) { (object.*Set)(value); }, to,
      seconds);
}

template <auto Get, auto Set>
Tween TweenCoordinate(SceneObject& object, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto set = [&object, index](float value) {
    // Reads the whole vector afresh at each step, so that tweens of X and Y can run side by side
    // without undoing each other.
    Vec3 vector = (object.*Get)();
    vector[index] = value;
    (object.*Set)(vector);
  };
  return TweenProperty(
      object, [&object, index] { return (object.*Get)()[index]; }, set, to, seconds);
}

/// Turns about one axis throughout, so a progress beyond 1 turns on.
Quat TurnTowards(Quat from, Quat to, float progress) {
  constexpr float HalfTurnTolerance = 1e-4f;
  Quat turn = to * glm::inverse(from);
  // A quaternion and its negative are the same rotation, and a negative w means more than half a
  // turn: 270 degrees becomes 90 the other way. The tolerance keeps rounding from flipping the
  // direction of an exact half turn.
  if (turn.w < -HalfTurnTolerance) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float sine = glm::length(axis);
  // Without a turn there is no axis, and the division below would be by zero.
  if (sine == 0) return from;
  // The arc tangent gives half the angle. A progress of 1.1 on a turn of 90 degrees gives 99.
  return glm::angleAxis(2 * std::atan2(sine, turn.w) * progress, axis / sine) * from;
}

template <auto Get, auto Set>
Tween TweenTurn(SceneObject& object, Quat to, float seconds) {
  return TweenProgress(object, seconds, [&object, to, from = std::optional<Quat>()](float progress) mutable {
    // The start is read when the tween first shows, after its delay, and kept for later loops. At
    // a progress of 1 the target itself is set, free of rounding.
    if (!from) from = (object.*Get)();
    (object.*Set)(progress == 1 ? to : TurnTowards(*from, to, progress));
  });
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenVector<&SceneObject::Position, &SceneObject::SetPosition>(object, to, seconds);
}

Tween TweenPosition(SceneObject& object, Axis axis, float to, float seconds) {
  return TweenCoordinate<&SceneObject::Position, &SceneObject::SetPosition>(object, axis, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Axis axis, float to, float seconds) {
  return TweenCoordinate<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, axis, to,
                                                                                      seconds);
}

Tween TweenRotation(SceneObject& object, Vec3 eulerDegrees, float seconds) {
  // The angles become one rotation first, so whole extra turns are lost: 360 degrees from rest
  // does not turn at all.
  return TweenTurn<&SceneObject::Rotation, &SceneObject::SetRotation>(object, FromEuler(eulerDegrees),
                                                                      seconds);
}

Tween TweenLocalRotation(SceneObject& object, Vec3 eulerDegrees, float seconds) {
  return TweenTurn<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(
      object, FromEuler(eulerDegrees), seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  return TweenVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, to, seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
  return TweenScale(object, Vec3(to), seconds);
}

}  // namespace engine
