#pragma once

#include <string>

#include "economy/cards/CardsData.h"
#include "economy/cards/CardsService.h"

namespace game {

const PassiveCardData& CardDataOf(PassiveCardType type);
const PassiveCardSaveContent& CardProgressOf(PassiveCardType type);
/// Throws for a rarity that the card table has no look for.
const RarityVisualData& RarityVisualOf(RarityType rarity);
/// In the player's language.
std::string RarityName(RarityType rarity);

}  // namespace game
