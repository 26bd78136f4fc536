/*
 * Draws an owned card from whatever level and counts it is given, which lets the upgrade screen
 * show a past state through the same view. `Init` must run first, as `UpdateView` needs the card
 * type and top level.
 */
#include "ui/cards/OpenedCardItemView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/cards/CardQueries.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {
namespace {

constexpr float ArrowHop = 5;
constexpr float ArrowHopSeconds = 0.35f;

}  // namespace

void OpenedCardItemView::OnEnable() {
  if (button) OnClick(WhileRunning(), *button, [this] { OnSelectCard.Raise(CardType()); });
}

void OpenedCardItemView::Init(const PassiveCardData& cardData, int topLevel) {
  BaseCardItemView::Init(cardData, topLevel);
  frameImage->Sprite = RarityVisualOf(cardData.RarityType).BackgroundSprite;
  maxLevel = topLevel;
}

void OpenedCardItemView::UpdateView(int level, int currentCount, int maxCount) {
  nameLabel->SetText(Translate(CardDataOf(CardType()).Name));
  // Levels are stored from 0, so level 0 reads as 1.
  levelLabel->SetText(std::to_string(level + 1));
  // The top level has no next price, so the counts are ignored and the card never looks full.
  if (level == maxLevel) {
    countLabel->SetText(Translate("Cards.Max"));
    progressBar->SetPercent(0);
    return UpdateVisual(false);
  }
  UpdateCardCount(currentCount, maxCount);
  // For example, 3 of 4 copies fill 75 percent.
  progressBar->SetPercent(100 *
                          InverseLerp(0, static_cast<float>(maxCount), static_cast<float>(currentCount)));
  UpdateVisual(currentCount >= maxCount);
}

void OpenedCardItemView::UpdateCardCount(int currentCount, int maxCount) {
  countLabel->SetText(fmt::format("{}/{}", currentCount, maxCount));
}

void OpenedCardItemView::UpdateVisual(bool isFull) {
  fullObject->SetActive(isFull);
  notFullObject->SetActive(!isFull);
  // The arrow's target is measured from its resting place, so the tween is built once and then
  // restarted; measuring in mid-hop would raise the target. `OnDisable` rewinds before killing it
  // for the same reason.
  if (isFull && !greenArrowTween) {
    const float top = greenArrow->AnchoredPosition().y + ArrowHop;
    greenArrowTween = TweenAnchoredPosition(*greenArrow, Axis::Y, top, ArrowHopSeconds)
                          .Eased(Ease::OutCubic)
                          .Looped(Endless, LoopType::Yoyo);
  }
  isFull ? greenArrowTween.Restart() : greenArrowTween.Rewind();
}

}  // namespace game
