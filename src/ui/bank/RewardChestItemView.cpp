/*
 * Fills a reward tile from its data, then swaps its back for its face by toggling two objects, so
 * Init can fill it while it is face down.
 */
#include "ui/bank/RewardChestItemView.h"

#include "economy/chests/Reward.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/cards/CardQueries.h"

namespace game {

void RewardChestItemView::Init(const Reward& reward) {
  image->Sprite = reward.Icon;
  label->SetText(reward.Description);
  // Only card rewards carry a rarity; other rewards keep the background they already have.
  if (const auto* card = dynamic_cast<const CardReward*>(&reward)) {
    backgroundImage->Sprite = RarityVisualOf(CardDataOf(card->PassiveCardType).RarityType).BackgroundSprite;
  }
}

void RewardChestItemView::TurnFaceUp() {
  back->SetActive(false);
  face->SetActive(true);
}

UiRect& RewardChestItemView::Rectangle() const { return UiRect::Of(Object()); }

}  // namespace game
