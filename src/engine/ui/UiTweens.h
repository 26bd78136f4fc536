#pragma once

#include "engine/tween/Tween.h"

/// Tweens of UI components. The component is their owner.
namespace engine {

class AlphaGroup;
class Graphic;
class UiRect;

Tween TweenAnchoredPosition(UiRect& rectangle, Vec2 to, float seconds);
Tween TweenAlpha(AlphaGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);

}  // namespace engine
