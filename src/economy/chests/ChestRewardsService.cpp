/*
 * Keeps the stack of unopened chests and pays them out in two steps. `GenerateReward` fixes the
 * contents for the top chest and files them under a new hash, leaving the chest on the stack;
 * `ClaimReward` takes that hash, removes a chest and opens the rewards. Contents come from a
 * prepared reward if there is one for the chest's type and index, and otherwise from weighted
 * draws, with cards supplied by `CardsService`.
 */
#include "economy/chests/ChestRewardsService.h"

#include "core/entities/EntityExtensions.h"
#include "core/utilities/Collections.h"
#include "economy/cards/CardsService.h"
#include "economy/chests/RewardsData.h"
#include "flow/save/SaveData.h"
#include "flow/save/SaveProgressRequest.h"

namespace game {
namespace {

using Rewards = std::vector<std::shared_ptr<const Reward>>;

/// Rolled gold is a multiple of this.
constexpr double RoundModulus = 5;
constexpr float LowestRoll = 0.1f;

Rewards PreparedRewards(const PreparedRewardData& prepared) {
  Rewards rewards;
  for (const auto& [currency, value] : prepared.CurrencyRewards) {
    rewards.push_back(std::make_shared<CurrencyReward>(currency, value));
  }
  for (const auto& [card, count] : prepared.CardRewards) {
    rewards.push_back(std::make_shared<CardReward>(Shared<CardsService>::Get().GetCardReward(card, count)));
  }
  return rewards;
}

// Rolls the mantissa and the exponent apart, so that large bounds do not crowd out the smaller
// orders of magnitude. The cast drops the fraction: an exponent of 3.9 counts as 3.
BigDouble RollAmount(CurrencyType currency) {
  const CurrencyValue* range = Shared<RewardsData>::Get().GetCurrencyValue(currency);
  if (!range) throw std::out_of_range(fmt::format("The reward table has no range for {}", currency));
  const BigDouble min = range->MinValue, max = range->MaxValue;

  const float mantissa =
      Random().Range(static_cast<float>(min.Mantissa()), static_cast<float>(max.Mantissa()));
  const float exponent =
      Random().Range(static_cast<float>(min.Exponent()), static_cast<float>(max.Exponent()));
  BigDouble amount(mantissa, static_cast<std::int64_t>(exponent));
  if (currency == CurrencyType::Soft) amount = BigDouble::Round(amount, RoundModulus);
  // Comes after the rounding, so the bounds win over the multiple of 5: with a maximum of 14, a
  // rounded 15 goes back to 14.
  return BigDouble::Clamp(amount, min, max);
}

RewardType PickRewardType(const RewardChestData& chest, bool isLimitReached) {
  // A copy, because the weights are changed for this one draw and the chest data is shared.
  std::vector<RewardRandomValue> rows = chest.Rewards;
  for (RewardRandomValue& row : rows) {
    if (row.RewardType == RewardType::Card) {
      row.Weight = Shared<CardsService>::Get().GetRandomWeight(chest.RewardChestType);
    }
    // Follows the card weight, so the limit also holds when the limited type is the card.
    if (row.RewardType == chest.LimitedRewardType && isLimitReached) row.Weight = 0;
  }
  const float total = TotalWeight(rows);
  // With a total below `LowestRoll`, such as 0.05, the cap brings the roll back to the total. A
  // roll that hits no row gives `None`.
  const RewardRandomValue* row = RowAtWeight(rows, std::min(Random().Range(LowestRoll, total), total));
  return row ? row->RewardType : RewardType::None;
}

Rewards DrawRewards(const RewardChestData& chest) {
  Rewards rewards;
  int limitedCount = 0;
  // Each draw works out the weights anew, since an earlier one may have used up a rarity or
  // reached the limit. A draw that picks neither a card nor soft currency adds nothing, so there
  // can be fewer rewards than `CardCount`.
  for (int draw = 0; draw < chest.CardCount; ++draw) {
    const RewardType type = PickRewardType(chest, limitedCount >= chest.RewardCountLimit);
    if (type == chest.LimitedRewardType) ++limitedCount;
    if (type == RewardType::Card) {
      rewards.push_back(
          std::make_shared<CardReward>(Shared<CardsService>::Get().GetCardReward(chest.RewardChestType)));
    } else if (type == RewardType::SoftCurrency) {
      const CurrencyType currency = chest.GetRandomCurrency();
      rewards.push_back(std::make_shared<CurrencyReward>(currency, RollAmount(currency)));
    }
  }
  return rewards;
}

}  // namespace

void ChestRewardsService::Init() {
  if (std::exchange(isInited, true)) return;
  const SaveData& save = Shared<SaveData>::Get();
  rewardChestsStack = save.RewardChests;
  // Gives each type an index of 0 first; the save then overrides those it holds.
  ResetPreparedRewards();
  for (const auto& [chestType, index] : save.PreparedClaimRewards) preparedRewardsSet[chestType] = index;
}

bool ChestRewardsService::IsRewardChestEnabled() const {
  return Contains(Shared<SaveData>::Get().OpenedControlItems, HudElementType::Bank);
}

void ChestRewardsService::AddRewardChest(RewardType chestType, int count) {
  for (int i = 0; i < count; ++i) rewardChestsStack.push_back({chestType});
  OnChangeRewardsChestCount.Raise(RewardChestsCount());
}

RewardsContainer ChestRewardsService::GenerateReward() {
  if (rewardChestsStack.empty()) throw std::logic_error("There is no chest to open");
  const RewardsData& data = Shared<RewardsData>::Get();
  const RewardType kind = LastRewardChestType();
  // Null means that nothing is prepared for this index, and the contents are drawn at random.
  const PreparedRewardData* prepared = data.GetPreparedRewardData(kind, GetPreparedRewardIndex(kind));

  const int hash = ++lastHash;
  return generatedRewards.Add(
      hash, {.Hash = hash,
             .IsPrepared = prepared != nullptr,
             .RewardChestType = kind,
             .Rewards = prepared ? PreparedRewards(*prepared) : DrawRewards(data.RequireChestData(kind))});
}

void ChestRewardsService::ClaimReward(int hash) {
  if (!generatedRewards.Contains(hash)) return;
  // Taken out of the map before anything is paid, so a second claim of the same hash stops at the
  // check above.
  const RewardsContainer chest = std::move(generatedRewards[hash]);
  generatedRewards.Remove(hash);
  // A chest that was rolled twice pays once.
  if (rewardChestsStack.empty()) return;

  rewardChestsStack.pop_back();
  for (const auto& reward : chest.Rewards) reward->Open();
  // The index moves only on a claim, so generating again before it gives the same prepared reward.
  if (chest.IsPrepared) ++preparedRewardsSet[chest.RewardChestType];
  OnChangeRewardsChestCount.Raise(RewardChestsCount());
  Post(SaveProgressRequest{});
}

const RewardChestSaveContent* ChestRewardsService::GetLastRewardChest() const {
  return rewardChestsStack.empty() ? nullptr : &rewardChestsStack.back();
}

RewardType ChestRewardsService::LastRewardChestType() const {
  return rewardChestsStack.empty() ? RewardType::None : rewardChestsStack.back().RewardChestType;
}

void ChestRewardsService::ResetPreparedRewards() {
  preparedRewardsSet.Clear();
  for (RewardType type : EnumValuesButNone<RewardType>()) preparedRewardsSet.Add(type, 0);
}

std::vector<PreparedRewardsSaveContent> ChestRewardsService::PreparedClaimRewardsSaveContents() const {
  std::vector<PreparedRewardsSaveContent> contents;
  for (const auto& [chestType, index] : preparedRewardsSet) contents.push_back({chestType, index});
  return contents;
}

}  // namespace game
