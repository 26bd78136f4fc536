#pragma once

#include <string>
#include <vector>

#include "core/MinMax.h"
#include "engine/base/OrderedMap.h"
#include "flow/data/CardTypes.h"
#include "flow/data/GameConfigData.h"

namespace engine {
class Sprite;
}

namespace game {

struct BaseCardData {
  MinMaxInt CardsCount;
  const Sprite* CardIcon = nullptr;
  /// Text keys.
  std::string Name;
  std::string Description;
  game::RarityType RarityType{};
};

struct PassiveCardEffectData {
  PassiveCardEffectType EffectType{};
  /// In percent, by the card's level.
  std::vector<float> Values;
};

struct PassiveCardData : BaseCardData {
  game::PassiveCardType PassiveCardType{};
  std::vector<PassiveCardEffectData> Effects;

  /// Levels count from 0.
  int TopLevel() const { return static_cast<int>(Effects.at(0).Values.size()) - 1; }
  std::string GetEffectVisualValue(int level, int effectIndex) const {
    return fmt::format("{}%", Effects.at(effectIndex).Values.at(level));
  }
};

struct EffectVisualData {
  PassiveCardEffectType EffectType{};
  /// A text key.
  std::string Name;
  const Sprite* Icon = nullptr;
  STORED_FIELDS(EffectType, Name, Icon)
};

struct RarityVisualData {
  RarityType Type{};
  const Sprite* BackgroundSprite = nullptr;
  engine::Color Color;
  STORED_FIELDS(Type, BackgroundSprite, Color)

  void Init();
  /// "RRGGBB".
  std::string ColorHex;
};

/// The passive cards, what their levels cost, and how their effects and rarities look.
class CardsData final : public GameConfigData {
 public:
  STORED_FIELDS(cardLevelsData, effectVisualsData, rarityVisuals)

  GameConfigTableId TableId() const override { return GameConfigTableId::Cards; }
  std::string_view ConfigCsvFile() const override { return "PassiveCardsData"; }

  void Init();

  const std::vector<PassiveCardData>& PassiveCards() const { return passiveCards; }
  const std::vector<RarityVisualData>& RarityVisuals() const { return rarityVisuals; }
  const std::vector<int>& CardLevels() const { return cardLevelsData; }
  int CardsLevelCount() const { return static_cast<int>(cardLevelsData.size()); }

  /// The copies needed to leave the level: none for the top one, which is never left.
  int GetCardCountByLevel(int level) const { return cardLevelsData.at(level); }
  /// The copies needed to pass the levels from 0 to this one.
  int GetTotalCardsByLevels(int level) const { return level < 0 ? 0 : totalCardsByLevelData.at(level); }

  OrderedMap<PassiveCardEffectType, EffectVisualData> EffectVisualsSet;

 private:
  /// A row is one effect; a card's rows follow each other.
  void ReadRow(const Sheet::Row& row) override;

  std::vector<int> cardLevelsData;
  std::vector<int> totalCardsByLevelData;
  std::vector<PassiveCardData> passiveCards;
  std::vector<EffectVisualData> effectVisualsData;
  std::vector<RarityVisualData> rarityVisuals;
};

}  // namespace game
