/*
 * Shows the guide's bubble, types a line into it and turns taps into state changes. CustomAppear
 * slides the parts in or out, AddText starts the typing, and OnFrame spends the tap that the
 * button callback has noted. The state goes from ShowingText to WaitingForContinue when the typing
 * ends, and a tap then takes it to WaitingForStart, which tells the caller that the next line may
 * come.
 */
#include "ui/narrative/DialogBubbleHudElement.h"

#include "core/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "flow/data/UiData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

constexpr float BackAlpha = 0.3f;
constexpr float CharacterShownX = 58;
constexpr float CharacterHiddenX = -1000;
constexpr float BubbleShownY = 370;
constexpr float BubbleHiddenY = -500;

std::string WithLineBreaks(std::string text) {
  // The sheets write a line break as a backslash and an n. Erasing the backslash moves the n to
  // its place, where it is overwritten, so the four characters of a\nb become three.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.erase(at, 1)[at] = '\n';
  return text;
}

}  // namespace

// Counts the bytes that start a character outside a tag. For <b>Hé</b> the result is 2, since the
// second byte of é has the top bits 10 and is skipped. The tag flag is set before the counting and
// cleared after it, so neither bracket counts. An opening bracket that is never closed hides the
// rest of the text.
int DialogBubbleHudElement::GetTextLenghtWithoutTags(std::string_view text) {
  int length = 0;
  bool isInTag = false;
  for (char byte : text) {
    isInTag |= byte == '<';
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!isInTag && !continuesCharacter) ++length;
    isInTag &= byte != '>';
  }
  return length;
}

void DialogBubbleHudElement::Init() {
  HudElement::Init();
  data = &Shared<UiData>::Get().DialogBubbleData;
  typeTextTween.Kill();
  dialogueLabel->SetText("");
  state = DialogBubbleHudElementState::WaitingForStart;
  backImage->Color.A = 0;
  characterTransform->SetAnchoredX(CharacterHiddenX);
  dialogTransform->SetAnchoredY(BubbleHiddenY);
}

void DialogBubbleHudElement::CustomAppear(bool isShowing, bool) {
  // The running sequence is ended before the new one is built, so that two of them never move the
  // same parts.
  Sequence.CompleteAndKill();
  Sequence = (isShowing ? Enter() : Leave()).Kept();
}

Tween DialogBubbleHudElement::Enter() {
  const float seconds = data->ShowDuration;
  return NewSequence(*this)
      .AppendCall([this] {
        Object().SetActive(true);
        // A line that was handed over while the bubble was still leaving stays.
        if (state == DialogBubbleHudElementState::WaitingForStart) dialogueLabel->SetText("");
      })
      .Append(TweenAlpha(*backImage, BackAlpha, seconds))
      .Join(TweenAnchoredPosition(*characterTransform, Axis::X, CharacterShownX, seconds))
      .Insert(data->DelayShowBubble, TweenAnchoredPosition(*dialogTransform, Axis::Y, BubbleShownY, seconds));
}

Tween DialogBubbleHudElement::Leave() {
  return NewSequence(*this)
      .Append(TweenAlpha(*backImage, 0, data->ShowDuration))
      .Join(TweenAnchoredPosition(*characterTransform, Axis::X, CharacterHiddenX, data->HideDuration))
      .Join(TweenAnchoredPosition(*dialogTransform, Axis::Y, BubbleHiddenY, data->HideDuration))
      .AppendCall([this] { Object().SetActive(false); });
}

void DialogBubbleHudElement::AddText(const std::string& key) {
  // A line still being typed must stop here, or its completion would mark the new line as
  // finished.
  typeTextTween.Kill();
  state = DialogBubbleHudElementState::ShowingText;
  dialogueLabel->SetText("");
  const std::string text = WithLineBreaks(Translate(key));
  // The time follows the visible characters, so tags do not slow the typing: 40 characters at a
  // speed of 20 take 2 seconds.
  const float seconds = static_cast<float>(GetTextLenghtWithoutTags(text)) / data->CharacterPrintSpeed;
  typeTextTween = TweenText(*dialogueLabel, text, seconds).Eased(Ease::Linear).OnComplete(*this, [this] {
    state = DialogBubbleHudElementState::WaitingForContinue;
  });
}

void DialogBubbleHudElement::OnEnable() {
  // A tap on the leaving bubble was not meant for the next dialogue.
  isTapped = false;
  OnClick(WhileRunning(), *clickButton, [this] { ClickButton_OnClick(); });
}

void DialogBubbleHudElement::OnFrame() {
  using enum DialogBubbleHudElementState;
  if (!IsInited() || (state == WaitingForStart && Sequence.IsPlaying())) return;
  if (!std::exchange(isTapped, false)) return;
  if (state == ShowingText) {
    // Completing the tween runs its callback, which moves the state on to WaitingForContinue. This
    // tap is already spent, so the next line needs another.
    typeTextTween.CompleteAndKill();
  } else if (state == WaitingForContinue) {
    state = WaitingForStart;
  }
}

}  // namespace game
