/*
 * Turns each text request into a popup entity that is placed, filled and animated, then disposes
 * of the request. CreateText settles the animation type and the duration, and AddTweenForText
 * stores the tween in the entity's SequenceOwner. One animation moves and scales the whole text
 * object, the other poses single letters of the label.
 */
#include "presentation/popups/PopupTextSystem.h"

#include <stdexcept>
#include "core/lifecycle/Lifecycle.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Transformable.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "presentation/FacingCamera.h"
#include "presentation/Following.h"

namespace game {

namespace {

constexpr float LeastCustomTime = 0.0001f;

constexpr float RiseHeight = 1.5f;
constexpr float PeakScale = 1.5f;

constexpr float LetterStartY = -0.5f;
constexpr float LetterEndY = 0.25f;
constexpr float LetterPopTime = 0.1f;
constexpr float LetterFadeTime = 0.05f;
constexpr float LetterPause = 0.05f;

// Rises over the whole duration, growing from 0 to 1.5 in the first half and shrinking to 0 in the
// second. With a duration of 1 s the shrinking starts at 0.5 s.
Tween FlyUpAndScale(SceneObject& text, float duration) {
  const float half = duration / 2;
  text.SetLocalScale(Vec3(0));
  return NewSequence(text)
      .Append(TweenPosition(text, Axis::Y, text.Position().y + RiseHeight, duration).Eased(Ease::Linear))
      .Join(TweenScale(text, PeakScale, half).Eased(Ease::OutExpo))
      .Insert(half, TweenScale(text, 0, half).Eased(Ease::OutCirc));
}

/// Hides the letter and appends its entrance.
void AppendLetter(Tween sequence, Label& label, int index) {
  // Dividing by the label's world scale keeps the rise the same size in the world: at scale 0.5
  // the offset runs from -1 to 0.5. The scale is read once, when the letter is appended.
  const auto pose = [&label, index, labelScale = label.Object().WorldScale().y](float progress) {
    label.LookOf(index).Scale = {1, progress, progress};
    label.LookOf(index).Offset.y = Lerp(LetterStartY, LetterEndY, progress) / labelScale;
  };
  const auto fade = [&label, index](float alpha) { label.LookOf(index).Color.A = alpha; };
  // Applied at once, because a letter's own tweens start only when its turn comes, and until then
  // it would be visible.
  pose(0);
  fade(0);
  sequence.Append(TweenProgress(label, LetterPopTime, pose))
      .Join(TweenProgress(label, LetterFadeTime, fade))
      .AppendInterval(LetterPause);
}

// The pace comes from the letter constants, not from the popup's duration. Each visible letter
// takes 0.1 s to pop, with the fade running alongside, and 0.05 s of pause, so ten letters take
// 1.5 s. Invisible characters take no time.
Tween LetterByLetter(Label& label) {
  const Tween sequence = NewSequence(label).Kept();
  for (int index = 0; index < label.CharacterCount(); ++index) {
    if (label.IsCharacterVisible(index)) AppendLetter(sequence, label, index);
  }
  return sequence;
}

}  // namespace

void PopupTextSystem::Run(EcsSystems&) {
  for (int request : *requests) {
    FollowIfRequested(request, CreateText(GetComponent<CreatePopupTextRequest>(request)));
    Dispose(request);
  }
}

int PopupTextSystem::CreateText(const CreatePopupTextRequest& request) {
  const PopupTextData& data = Shared<UiData>::Get().PopupText;
  const Vec2 scatter = Random().InsideUnitCircle() * request.RandomCircleRadius;
  const Vec3 position = data.GlobalOffset + request.TargetPosition + Vec3(scatter.x, 0, scatter.y);
  const int text = FactoryHelper::Produce(PrefabId::PopupText, position, FacingCamera()).Entity();

  Label& label = *GetComponent<PopupText>(text).TextLabel;
  label.SetText(request.Value);
  // A recycled text may still carry letter looks from its previous use.
  label.ResetCharacterLooks();
  label.Color.A = 1;

  const auto type = request.AnimationTypeType == PopupTextAnimationType::None
                        ? PopupTextAnimationType::FlyUpAndScale
                        : request.AnimationTypeType;
  // A custom time of 0.0001 s or less counts as unset, so 0 takes the type's default and 0.8 is
  // used as it is.
  const float duration =
      request.CustomTime > LeastCustomTime ? request.CustomTime : data.DefaultDurations[type];
  AddTweenForText(type, text, duration);
  GetComponent<Lifetime>(text).TotalTime = duration;
  return text;
}

void PopupTextSystem::AddTweenForText(PopupTextAnimationType type, int text, float duration) {
  auto& owner = GetComponent<SequenceOwner>(text);
  // Ends the animation already stored here, so that it does not go on driving the same text beside
  // the new one.
  owner.Sequence.CompleteAndKill();
  if (type == PopupTextAnimationType::OneLetter) {
    owner = {.IsCompleteOnKill = true, .Sequence = LetterByLetter(*GetComponent<PopupText>(text).TextLabel)};
  } else if (type == PopupTextAnimationType::FlyUpAndScale) {
    owner.Sequence = FlyUpAndScale(TransformOf(text), duration);
  } else {
    throw std::invalid_argument(fmt::format("Unknown PopupTextAnimationType: {}", type));
  }
}

}  // namespace game
