/*
 * Finds the rows that describe a chest and makes the weighted draws from them. Most lookups scan a
 * short list and hand back a pointer into it. Scripted contents are first grouped by chest kind in
 * `Init`, which therefore has to run after the rows are loaded.
 */
#include "economy/chests/RewardsData.h"

#include <algorithm>

namespace game {
namespace {

template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*field, Key key) {
  const auto found = std::ranges::find(rows, key, field);
  // The pointer leads into `rows` itself, so it holds only as long as that vector is neither
  // changed nor destroyed.
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

RewardType RewardChestData::GetRandomReward() const {
  return PickByWeight(Rewards, RewardsTotalWeight(), &RewardRandomValue::RewardType,
                      RewardType::SoftCurrency);
}

CurrencyType RewardChestData::GetRandomCurrency() const {
  return PickByWeight(CurrencyRewards, CurrencyTotalWeight(), &CurrencyRandomValue::CurrencyType,
                      CurrencyType::Soft);
}

RarityType RewardChestData::GetRandomRare() const {
  return PickByWeight(RareEquipmentRewards, RareTotalWeight(), &RareRandomValue::RarityType,
                      RarityType::Common);
}

RewardChestVisual RewardChestsVisualData::GetRewardChestVisual(RewardType type) const {
  const RewardChestVisual* visual = FindRow(rewardChestsVisual, &RewardChestVisual::RewardChestType, type);
  return visual ? *visual : RewardChestVisual{};
}

void RewardsData::Init() {
  // Starting from an empty object and an empty map lets `Init` run again without piling new rows
  // on old ones.
  summonData = {};
  summonData.ReadSheet();
  preparedRewardsSet.Clear();
  for (const PreparedRewardData& prepared : preparedRewards) {
    // The map keeps addresses of elements of `preparedRewards`, so that vector must not grow
    // afterwards without another `Init`. Sheet order within a kind becomes the index: for rows of
    // kinds A, B, A, the third row is number 1 of A.
    preparedRewardsSet.GetOrAdd(prepared.RewardChestType).push_back(&prepared);
  }
}

const RewardChestData* RewardsData::GetRewardChestData(RewardType chestType) const {
  return FindRow(rewardChestDatas, &RewardChestData::RewardChestType, chestType);
}

const RewardChestData& RewardsData::RequireChestData(RewardType chestType) const {
  if (const RewardChestData* chest = GetRewardChestData(chestType)) return *chest;
  throw std::out_of_range(fmt::format("The reward table has no chest {}", chestType));
}

const CurrencyValue* RewardsData::GetCurrencyValue(CurrencyType currencyType) const {
  return FindRow(currencyValues, &CurrencyValue::CurrencyType, currencyType);
}

const PreparedRewardData* RewardsData::GetPreparedRewardData(RewardType chestType, int index) const {
  const auto* ofKind = preparedRewardsSet.Find(chestType);
  // An index past the script gives null: with two scripted chests of a kind, 0 and 1 are found and
  // 2 is not.
  return ofKind && index >= 0 && index < std::ssize(*ofKind) ? (*ofKind)[index] : nullptr;
}

}  // namespace game
