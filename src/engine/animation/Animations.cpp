/*
 * Moves each enabled controller on by the scaled or unscaled frame time, multiplied by its Speed;
 * a negative Speed counts as 0, because Advance only handles time that runs forwards.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/AnimationController.h"
#include "engine/base/Clock.h"
#include "engine/scene/Loading.h"

namespace engine {

void Animations::Step() {
  const float scaled = FrameTime();
  const float unscaled = UnscaledFrameTime();
  Controllers.ForEach([&](AnimationController& controller) {
    controller.Advance((controller.IsUnscaledTime ? unscaled : scaled) * std::max(controller.Speed, 0.0f));
  });
}

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<AnimationController>(); }

}  // namespace engine
