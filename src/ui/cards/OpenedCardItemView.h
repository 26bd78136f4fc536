#pragma once

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "ui/cards/BaseCardItemView.h"

namespace engine {
class Button;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class SizableUIProgressBar;

/// A card that the player owns, with its level and its copies towards the next.
class OpenedCardItemView final : public BaseCardItemView {
 public:
  STORED_FIELDS_EXTENDING(BaseCardItemView, button, frameImage, nameLabel, levelLabel, countLabel,
                          progressBar, fullObject, notFullObject, greenArrow)

  void Init(const PassiveCardData& cardData, int topLevel) override;
  void UpdateView(int level, int currentCount, int maxCount) override;
  void UpdateCardCount(int currentCount, int maxCount);
  /// A full card has the copies for its next level.
  void UpdateVisual(bool isFull);

  /// Null on a card that is only looked at.
  engine::Button* Button() const { return button.Get(); }
  SizableUIProgressBar& ProgressBar() const { return *progressBar; }

  Event<PassiveCardType> OnSelectCard;

 private:
  void OnEnable() override;
  void OnDisable() override { greenArrowTween.Rewind().Kill(); }

  Ref<engine::Button> button;
  Ref<Image> frameImage;
  Ref<Label> nameLabel;
  Ref<Label> levelLabel;
  Ref<Label> countLabel;
  Ref<SizableUIProgressBar> progressBar;
  Ref<SceneObject> fullObject;
  Ref<SceneObject> notFullObject;
  Ref<UiRect> greenArrow;

  Tween greenArrowTween;
  int maxLevel = 0;
};

}  // namespace game
