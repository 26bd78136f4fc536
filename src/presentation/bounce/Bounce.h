#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

/// A pulse of an object's scale.
struct Bounce {
  Ref<SceneObject> TargetTransform;
  /// Bounces when the object is activated by request.
  bool IsStartOnEnable = false;
  bool IsLoop = false;
  /// `ScaleTarget` is added to the scale instead of replacing it.
  bool IncreaseScaleTarget = false;
  /// The pulses, there and back, of one bounce.
  int BounceCount = 0;
  Vec3 ScaleTarget;
  /// The seconds of half a pulse.
  float Duration = 0;
  float DelayLoopDuration = 0;
  Tween BounceTween;
  float CurrentDelayLoop = 0;

  STORED_FIELDS(TargetTransform, IsStartOnEnable, IsLoop, IncreaseScaleTarget, BounceCount, ScaleTarget,
                Duration, DelayLoopDuration)
};

/// Goes on the bouncing entity, and is dropped while a bounce is in progress.
struct BounceStartRequest {};
struct BounceStopRequest {};
struct BounceInProgress {};

}  // namespace game
