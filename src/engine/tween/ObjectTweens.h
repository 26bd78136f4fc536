#pragma once

#include "engine/tween/Tween.h"

/// Tweens of a scene object's pose. The object is their owner, and they run on while it is inactive.
namespace engine {

class SceneObject;

enum class Axis { X, Y, Z };

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenPosition(SceneObject& object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Axis axis, float to, float seconds);

/// Rotations take the short way; half a turn goes the way that the angles say.
Tween TweenRotation(SceneObject& object, Vec3 eulerDegrees, float seconds);
Tween TweenLocalRotation(SceneObject& object, Vec3 eulerDegrees, float seconds);

Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);

}  // namespace engine
