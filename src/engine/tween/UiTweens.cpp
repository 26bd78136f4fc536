/*
 * Builds UI tweens from `TweenProperty` and `TweenProgress`. Each one is owned by the component it
 * changes, and its lambdas hold that component by reference. `TweenField` writes a public field
 * directly, while rectangles go through their setters and character looks through `TweenLook`. The
 * two text tweens keep no state between calls: they work out the shown text afresh from the
 * progress, so they can run backwards or loop.
 */
#include "engine/tween/UiTweens.h"

#include "engine/base/Random.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/RichText.h"

namespace engine {
namespace {

/// `field` must be a part of `owner`.
template <class T>
Tween TweenField(const Trackable& owner, T& field, T to, float seconds) {
  return TweenProperty(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// `select` has to return a reference into the look it is given, as it serves both to read the
// start value and to write the new one.
template <class T, class Select>
Tween TweenLook(Label& label, int index, Select select, T to, float seconds) {
  const auto exists = [&label, index] { return index < label.CharacterCount(); };
  // With the character missing at the start, `to` becomes the start value too, so one that appears
  // later is simply set to `to`.
  return TweenProperty(
      label, [=, &label] { return exists() ? select(label.LookOf(index)) : to; },
      [=, &label](T value) {
        if (exists()) select(label.LookOf(index)) = value;
      },
      to, seconds);
}

std::vector<std::string> SplitCodePoints(std::string_view text) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const char* start = text.data();
    TakeCodePoint(text);
    parts.emplace_back(start, text.data());
  }
  return parts;
}

int TypedCount(int total, float progress) { return static_cast<int>(std::lround(total * Clamp01(progress))); }

}  // namespace

Tween TweenAlpha(AlphaGroup& group, float to, float seconds) {
  return TweenField(group, group.Alpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
  return TweenField(graphic, graphic.Color.A, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
  return TweenField(graphic, graphic.Color, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
  return TweenField(image, image.FillAmount, to, seconds);
}

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds) {
  return TweenProperty(
      rect, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, to, seconds);
}

Tween TweenAnchoredPosition(UiRect& rect, Axis axis, float to, float seconds) {
  const bool isX = axis == Axis::X;
  return TweenProperty(
      rect, [&rect, isX] { return isX ? rect.AnchoredPosition().x : rect.AnchoredPosition().y; },
      [&rect, isX](float value) { isX ? rect.SetAnchoredX(value) : rect.SetAnchoredY(value); }, to, seconds);
}

Tween TweenSize(UiRect& rect, Vec2 to, float seconds) {
  return TweenProperty(
      rect, [&rect] { return rect.Size(); }, [&rect](Vec2 value) { rect.SetSize(value); }, to, seconds);
}

Tween TweenText(Label& label, std::string text, float seconds) {
  return TweenProgress(label, seconds, [&label, text = std::move(text)](float progress) {
    // Comes before the count below, which is that of the label's current text.
    label.SetText(text);
    label.VisibleCharacters =
        progress >= 1 ? Label::AllCharacters : TypedCount(label.CharacterCount(), progress);
  });
}

Tween TweenText(Label& label, std::string text, float seconds, const std::string& scramble) {
  // Without noise characters there would be nothing to pick from below.
  if (scramble.empty()) return TweenText(label, std::move(text), seconds);
  return TweenProgress(
      label, seconds,
      [&label, wanted = SplitCodePoints(text), noise = SplitCodePoints(scramble)](float progress) {
        const int total = static_cast<int>(wanted.size());
        std::string shown;
        // For "PLAY" at 0.5, two characters are typed: "PL" stands, and two noise characters,
        // picked anew on each call, follow.
        for (int i = 0; i < total; ++i)
          shown += i < TypedCount(total, progress) ? wanted[i]
                                                   : noise[Random().Range(0, static_cast<int>(noise.size()))];
        label.SetText(shown);
      });
}

Tween TweenCharacterOffset(Label& label, int index, Vec3 to, float seconds) {
  // The return type is spelled out to keep the reference; a copy would take the assignment in
  // `TweenLook` and be lost.
  return TweenLook(
      label, index, [](CharacterLook& look) -> Vec3& { return look.Offset; }, to, seconds);
}

Tween TweenCharacterScale(Label& label, int index, Vec3 to, float seconds) {
  return TweenLook(
      label, index, [](CharacterLook& look) -> Vec3& { return look.Scale; }, to, seconds);
}

Tween TweenCharacterAlpha(Label& label, int index, float to, float seconds) {
  return TweenLook(
      label, index, [](CharacterLook& look) -> float& { return look.Color.A; }, to, seconds);
}

}  // namespace engine
