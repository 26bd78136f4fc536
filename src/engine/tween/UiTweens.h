#pragma once

#include <string>

#include "engine/tween/ObjectTweens.h"

/// Tweens of UI components. The component is their owner, and they run on while it is inactive.
namespace engine {

class AlphaGroup;
class Graphic;
class Image;
class Label;
class UiRect;

Tween TweenAlpha(AlphaGroup& group, float to, float seconds);
/// A graphic is an image or a label.
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds);
Tween TweenAnchoredPosition(UiRect& rect, Axis axis, float to, float seconds);
Tween TweenSize(UiRect& rect, Vec2 to, float seconds);

/// Types rich text character by character, each in its final place.
Tween TweenText(Label& label, std::string text, float seconds);
/// Types plain text, with random characters of `scramble` in place of those still to come.
Tween TweenText(Label& label, std::string text, float seconds, const std::string& scramble);

/// These change one character's `CharacterLook`, and pass over a character that the text no longer has.
Tween TweenCharacterOffset(Label& label, int index, Vec3 to, float seconds);
Tween TweenCharacterScale(Label& label, int index, Vec3 to, float seconds);
Tween TweenCharacterAlpha(Label& label, int index, float to, float seconds);

}  // namespace engine
