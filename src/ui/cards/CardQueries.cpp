/*
 * Gives the card screens short lookups into the shared card service and card table. Data and
 * progress come back as references, not copies.
 */
#include "ui/cards/CardQueries.h"

#include <stdexcept>

#include "core/Shared.h"
#include "ui/localization/LocalizationSheets.h"

namespace game {

const PassiveCardData& CardDataOf(PassiveCardType type) {
  return *Shared<CardsService>::Get().PassiveCardsSetByType[type];
}

const PassiveCardSaveContent& CardProgressOf(PassiveCardType type) {
  return Shared<CardsService>::Get().PassiveCardsProgress[type];
}

const RarityVisualData& RarityVisualOf(RarityType rarity) {
  // A linear search in which the first entry for the rarity wins.
  for (const RarityVisualData& visual : Shared<CardsData>::Get().RarityVisuals()) {
    if (visual.Type == rarity) return visual;
  }
  throw std::out_of_range(fmt::format("The card table has no look for the rarity {}", rarity));
}

// The formatted rarity becomes part of the translation key.
std::string RarityName(RarityType rarity) { return Translate(fmt::format("Rarity.{}", rarity)); }

}  // namespace game
