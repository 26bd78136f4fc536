/*
 * Builds the tween for each way an item can travel to its target. Target positions are local to
 * the new parent, so each travelling move changes the parent before it heads for the target: the
 * lifting and hovering moves halfway through, the parabolas at once. Durations are fixed, so a
 * longer way means a faster item.
 */
#include "presentation/items/MoveSequences.h"

#include <stdexcept>
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace game {

namespace {

constexpr float Quick = 0.25f;
constexpr float Slow = 0.4f;
constexpr float LiftHeight = 2;

Tween::Callback Reparenting(SceneObject& item, const InMovement& movement) {
  // The parent is copied into the callback, which runs long after this call and so must not lean
  // on `movement`. The item is held by reference and has to outlive the tween.
  return [&item, parent = movement.TargetTransform] { item.SetParent(parent.Get()); };
}

/// Two steps of `seconds` each: straight up, then over to the target.
Tween LiftAndCarry(SceneObject& item, const InMovement& movement, float seconds) {
  return NewSequence(item)
      .Append(TweenLocalPosition(item, item.LocalPosition() + AxisUp * LiftHeight, seconds))
      .AppendCall(Reparenting(item, movement))
      .Append(TweenLocalPosition(item, movement.TargetPosition, seconds))
      .Join(TweenLocalRotation(item, Vec3(), seconds));
}

Tween HoverThenMove(SceneObject& item, const InMovement& movement) {
  constexpr float Seconds = 0.5f, HoverHeight = 4, Scatter = 0.5f, StraighteningTime = 0.2f;
  constexpr int SpinSteps = 10;
  // Only x and z of the drift are used, up to half a unit to each side; the height is always
  // `HoverHeight`.
  const Vec3 drift = item.LocalPosition() + Random().InsideUnitSphere() * Scatter;
  return NewSequence(item)
      .Append(TweenLocalPosition(item, {drift.x, HoverHeight, drift.z}, Seconds).Eased(Ease::OutBack))
      .Join(TweenLocalRotation(item, {0, 360.0f / SpinSteps, 0}, Seconds / SpinSteps)
                .Looped(SpinSteps, LoopType::Incremental))
      .AppendCall(Reparenting(item, movement))
      .Append(TweenLocalPosition(item, movement.TargetPosition, Seconds).Eased(Ease::InBack))
      .Join(TweenLocalRotation(item, Vec3(), StraighteningTime));
}

Tween Parabola(SceneObject& item, const InMovement& movement, float height, Vec3 spin) {
  item.SetParent(movement.TargetTransform.Get());
  const Tween sequence = NewSequence(item);
  const auto appendHalf = [&](Vec3 to, Ease climb, Vec3 rotation) {
    sequence.Append(TweenLocalPosition(item, Axis::X, to.x, Quick).Eased(Ease::Linear))
        .Join(TweenLocalPosition(item, Axis::Z, to.z, Quick).Eased(Ease::Linear))
        .Join(TweenLocalPosition(item, Axis::Y, to.y, Quick).Eased(climb))
        .Join(TweenRotation(item, rotation, Quick));
  };
  const Vec3 target = movement.TargetPosition;
  // The parent has been set by now, so both points are in the same space. From (0, 0, 0) to (4, 1,
  // 0) with a height of 2.5, the item passes (2, 3.5, 0) halfway, as the height is measured from
  // the target and not from the start.
  const Vec3 middle = (item.LocalPosition() + target) / 2.0f;
  // Steady x and z with a y that slows on the way up and speeds up on the way down give the arc.
  // Each half takes `Quick` seconds.
  appendHalf({middle.x, target.y + height, middle.z}, Ease::OutQuad, spin / 2.0f);
  appendHalf(target, Ease::InQuad, spin);
  return sequence;
}

// There is no travel: the item is put at the target at once, with no size, and grows there.
Tween ScaleUp(SceneObject& item, const InMovement& movement) {
  item.SetParent(movement.TargetTransform.Get());
  item.SetLocalPosition(movement.TargetPosition);
  item.SetLocalScale(Vec3(0));
  return TweenScale(item, 1, Quick);
}

}  // namespace

Tween CreateMoveSequence(SceneObject& item, const InMovement& movement) {
  switch (movement.MovementType) {
    case MovementType::None: return {};
    case MovementType::Simple: return LiftAndCarry(item, movement, Quick);
    case MovementType::HoverThenMove: return HoverThenMove(item, movement);
    case MovementType::Parabola: return Parabola(item, movement, 2.5f, Vec3());
    case MovementType::LowParabolaWithRotation: return Parabola(item, movement, 1.5f, {360, 0, 0});
    case MovementType::SimpleWithScaleUp:
      // Inserted at 0, the scaling runs along with the lift and is over when the carrying starts.
      return LiftAndCarry(item, movement, Slow).Insert(0, TweenScale(item, 1, Slow));
    case MovementType::SimpleWithScaleDown:
      // Joined to the last step, the shrinking runs during the carrying and not during the lift.
      return LiftAndCarry(item, movement, Quick).Join(TweenScale(item, 0, Quick));
    case MovementType::SimpleWithScaleDownAndDelay:
      // The delay of 0.1 and the 0.15 of scaling add up to `Quick`, so both end on arrival.
      return LiftAndCarry(item, movement, Quick).Join(TweenScale(item, 0.35f, 0.15f).Delayed(0.1f));
    case MovementType::ScaleUp: return ScaleUp(item, movement);
    // This one shrinks the item where it is and leaves its parent and position alone.
    case MovementType::ScaleDown: return TweenScale(item, 0, Quick);
  }
  throw std::invalid_argument("Item movement type not set");
}

}  // namespace game
