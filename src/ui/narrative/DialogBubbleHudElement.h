#pragma once

#include <string>
#include <string_view>

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

struct DialogBubbleData;

NAMED_ENUM(DialogBubbleHudElementState, None = 0, WaitingForStart = 1, ShowingText = 2,
           WaitingForContinue = 3, NoMoreLines = 4);

/// The guide and its speech bubble. One tap finishes the typing of a line, and one more asks for the next.
class DialogBubbleHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, backImage, clickButton, characterTransform, dialogTransform,
                          dialogueLabel)

  /// The characters of UTF-8 text that lie outside its `<...>` tags.
  static int GetTextLenghtWithoutTags(std::string_view text);

  HudElementType Type() const override { return HudElementType::DialogBubble; }
  void Init() override;
  void CustomAppear(bool isShowing, bool isImmediately) override;

  /// Starts typing the translation of `key`.
  void AddText(const std::string& key);
  DialogBubbleHudElementState State() const { return state; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ClickButton_OnClick() { isTapped = true; }

  Tween Enter();
  Tween Leave();

  Ref<Image> backImage;
  Ref<Button> clickButton;
  Ref<UiRect> characterTransform;
  Ref<UiRect> dialogTransform;
  Ref<Label> dialogueLabel;
  DialogBubbleHudElementState state{};
  const DialogBubbleData* data = nullptr;
  Tween typeTextTween;
  bool isTapped = false;
};

}  // namespace game
