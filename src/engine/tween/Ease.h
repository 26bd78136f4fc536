#pragma once

#include "engine/base/Enum.h"

namespace engine {

/// How a tween's progress follows its time. A value-initialised ease is the default one.
NAMED_ENUM(Ease, OutQuad, Linear, InQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
           InOutSine, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Makes the back eases overshoot by a tenth.
inline constexpr float DefaultEaseFactor = 1.70158f;

/// The progress at `time`, both exactly 0 at the start and 1 at the end. `factor` is the overshoot of the
/// back eases and the amplitude of the elastic ones.
float Evaluate(Ease ease, float time, float factor = DefaultEaseFactor);

}  // namespace engine
