/*
 * Builds the card table from sheet rows and derives lookups from the stored lists. `ReadRow`
 * collects the cards and their effects, while `Init` adds up the level costs and indexes the
 * effect visuals.
 */
#include "economy/cards/CardsData.h"

#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "flow/data/ParsingHelper.h"
#include "flow/data/UiData.h"

namespace game {

using namespace ParsingHelper;

void RarityVisualData::Init() { ColorHex = ColorAsText(Color); }

void CardsData::ReadRow(const Sheet::Row& row) {
  const PassiveCardType type = row.Read("Card", ParseName<PassiveCardType>);
  if (passiveCards.empty() || passiveCards.back().PassiveCardType != type) {
    PassiveCardData& card = passiveCards.emplace_back();
    card.PassiveCardType = type;
    card.RarityType = row.Read("Rarity", ParseName<RarityType>);
    card.CardIcon = &LoadAsset<Sprite>(fmt::format("cards/{}", type));
    card.Name = fmt::format("Card.{}.Name", type);
    card.Description = fmt::format("Card.{}.Description", type);
  }

  PassiveCardEffectData& effect = passiveCards.back().Effects.emplace_back();
  effect.EffectType = row.Read("Effect", ParseName<PassiveCardEffectType>);
  // Columns count from 1 and levels from 0, so `Level1` fills index 0. The number of columns comes
  // from `cardLevelsData`, which must be loaded before the rows.
  for (int level = 0; level < CardsLevelCount(); ++level) {
    effect.Values.push_back(row.Read(fmt::format("Level{}", level + 1), ParseFloat));
  }
}

void CardsData::Init() {
  totalCardsByLevelData.resize(cardLevelsData.size());
  // Running totals: costs of 2, 4 and 0 become 2, 6 and 6. The target needs its full size first,
  // as `partial_sum` does not grow it.
  std::partial_sum(cardLevelsData.begin(), cardLevelsData.end(), totalCardsByLevelData.begin());

  EffectVisualsSet.Clear();
  for (const EffectVisualData& visual : effectVisualsData) EffectVisualsSet.Add(visual.EffectType, visual);
  for (RarityVisualData& visual : rarityVisuals) visual.Init();
}

}  // namespace game
