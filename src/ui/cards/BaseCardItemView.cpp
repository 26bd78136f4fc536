/*
 * Ties a view to a card type in `Init`, which must come before `ShowProgress`, since that looks up
 * level and copies by the stored type.
 */
#include "ui/cards/BaseCardItemView.h"

#include "core/Shared.h"
#include "engine/ui/Image.h"
#include "ui/cards/CardQueries.h"

namespace game {

void BaseCardItemView::Init(const PassiveCardData& cardData, int /*maxLevel*/) {
  cardType = cardData.PassiveCardType;
  iconImage->Sprite = cardData.CardIcon;
}

void BaseCardItemView::ShowProgress() {
  const PassiveCardSaveContent& progress = CardProgressOf(cardType);
  UpdateView(progress.Level, progress.Count, Shared<CardsData>::Get().GetCardCountByLevel(progress.Level));
}

}  // namespace game
