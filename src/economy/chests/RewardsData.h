#pragma once

#include <vector>

#include "economy/cards/SummonData.h"
#include "economy/currency/CurrencyType.h"
#include "engine/base/BigDouble.h"
#include "engine/base/OrderedMap.h"
#include "flow/data/RewardType.h"

namespace engine {
class Sprite;
}

namespace game {

struct RewardRandomValue : BaseRandomValue {
  game::RewardType RewardType{};
  STORED_FIELDS_EXTENDING(BaseRandomValue, RewardType)
};

struct CurrencyRandomValue : BaseRandomValue {
  game::CurrencyType CurrencyType{};
  STORED_FIELDS_EXTENDING(BaseRandomValue, CurrencyType)
};

/// What one kind of chest draws from.
struct RewardChestData {
  RewardType RewardChestType{};
  /// The number of draws.
  int CardCount = 0;
  std::vector<RewardRandomValue> Rewards;
  std::vector<CurrencyRandomValue> CurrencyRewards;
  std::vector<RareRandomValue> RareEquipmentRewards;
  /// A chest gives at most that many rewards of this type.
  RewardType LimitedRewardType{};
  int RewardCountLimit = 0;
  STORED_FIELDS(RewardChestType, CardCount, Rewards, CurrencyRewards, RareEquipmentRewards, LimitedRewardType,
                RewardCountLimit)

  float RewardsTotalWeight() const { return TotalWeight(Rewards); }
  float CurrencyTotalWeight() const { return TotalWeight(CurrencyRewards); }
  float RareTotalWeight() const { return TotalWeight(RareEquipmentRewards); }

  RewardType GetRandomReward() const;
  CurrencyType GetRandomCurrency() const;
  RarityType GetRandomRare() const;
};

/// The range of a rolled amount.
struct CurrencyValue {
  game::CurrencyType CurrencyType{};
  BigDouble MinValue;
  BigDouble MaxValue;
  STORED_FIELDS(CurrencyType, MinValue, MaxValue)
};

struct CurrencyPreparedRewardData {
  game::CurrencyType CurrencyType{};
  BigDouble Value;
  STORED_FIELDS(CurrencyType, Value)
};

struct CardPreparedRewardData {
  PassiveCardType CardType{};
  int Count = 0;
  STORED_FIELDS(CardType, Count)
};

/// The scripted content of one of the first chests of a kind.
struct PreparedRewardData {
  RewardType RewardChestType{};
  std::vector<CurrencyPreparedRewardData> CurrencyRewards;
  std::vector<CardPreparedRewardData> CardRewards;
  STORED_FIELDS(RewardChestType, CurrencyRewards, CardRewards)
};

struct RewardChestVisual {
  RewardType RewardChestType{};
  /// Closed, then open.
  std::vector<const Sprite*> RewardChestParts;
  const Sprite* WidgetSprite = nullptr;
  int SpriteIndex = 0;
  STORED_FIELDS(RewardChestType, RewardChestParts, WidgetSprite, SpriteIndex)
};

class RewardChestsVisualData {
 public:
  STORED_FIELDS(rewardChestsVisual)

  /// Empty for a kind that has none.
  RewardChestVisual GetRewardChestVisual(RewardType type) const;

 private:
  std::vector<RewardChestVisual> rewardChestsVisual;
};

/// What the chests hold and look like.
class RewardsData {
 public:
  STORED_FIELDS(visualData, rewardChestDatas, currencyValues, preparedRewards, FirstFreeChestTime,
                FirstFreeChest)

  /// Also reads the sheet of summon levels.
  void Init();

  const RewardChestsVisualData& Visual() const { return visualData; }
  const game::SummonData& SummonData() const { return summonData; }

  /// These three are null when there is no such row.
  const RewardChestData* GetRewardChestData(RewardType chestType) const;
  const CurrencyValue* GetCurrencyValue(CurrencyType currencyType) const;
  const PreparedRewardData* GetPreparedRewardData(RewardType chestType, int index) const;
  /// Throws when there is no such row.
  const RewardChestData& RequireChestData(RewardType chestType) const;

  float FirstFreeChestTime = 60;
  RewardType FirstFreeChest = RewardType::WoodChest;

 private:
  RewardChestsVisualData visualData;
  std::vector<RewardChestData> rewardChestDatas;
  std::vector<CurrencyValue> currencyValues;
  std::vector<PreparedRewardData> preparedRewards;
  game::SummonData summonData;
  OrderedMap<RewardType, std::vector<const PreparedRewardData*>> preparedRewardsSet;
};

}  // namespace game
