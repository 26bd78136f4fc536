#pragma once

#include <string>

#include "flow/data/UiData.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

using PopupTextAnimationTypeComparer = EnumComparer<PopupTextAnimationType>;

/// Shows a text over the battlefield. With an `AddFollowRequest` beside it, the text rides along.
struct CreatePopupTextRequest {
  Vec3 TargetPosition;
  std::string Value;
  /// In seconds; 0 takes the animation's default.
  float CustomTime = 0;
  /// Scatters the text along the ground.
  float RandomCircleRadius = 0;
  /// `None` is taken as `FlyUpAndScale`.
  PopupTextAnimationType AnimationTypeType{};
};

struct PopupText {
  Ref<Label> TextLabel;
};

}  // namespace game
