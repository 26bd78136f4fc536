/*
 * Holds the player's card progress in memory, filled once from the save by `Init`, and changes it
 * as rewards arrive and cards rise. A drawn reward leaves through `GetCardReward` and comes back
 * through `AddCardReward`, which adds copies and summon points; `UpgradeCardLevel` spends the
 * copies. New cards and new levels post an `ApplyCardEffectRequest`, so the effect sums follow
 * when that request is handled.
 */
#include "economy/cards/CardsService.h"

#include "core/entities/EntityExtensions.h"
#include "core/utilities/Collections.h"
#include "economy/chests/RewardsData.h"
#include "flow/save/SaveData.h"

namespace game {

void CardsService::Init() {
  if (std::exchange(isInit, true)) return;
  for (const PassiveCardData& card : Shared<CardsData>::Get().PassiveCards()) {
    raritySet.GetOrAdd(card.RarityType).push_back(card.PassiveCardType);
    PassiveCardsSetByType.Add(card.PassiveCardType, &card);
    // Each card gets an entry before the save is read, so those absent from it can be looked up
    // too.
    PassiveCardsProgress.Add(card.PassiveCardType, {{}, card.PassiveCardType});
  }

  const SaveData& save = Shared<SaveData>::Get();
  for (const PassiveCardSaveContent& saved : save.PassiveCardsProgress) {
    PassiveCardSaveContent& progress = PassiveCardsProgress[saved.PassiveCardType];
    progress.Level = saved.Level;
    progress.Count = saved.Count;
  }

  cardsGeneratorController = std::make_unique<SummonCardsGeneratorController>();
  cardsGeneratorController->Init(save);
}

bool CardsService::IsTopLevel(PassiveCardType type) const {
  return PassiveCardsProgress[type].Level >= PassiveCardsSetByType[type]->TopLevel();
}

bool CardsService::CanUpgradeLevel(PassiveCardType type) const {
  const PassiveCardSaveContent& progress = PassiveCardsProgress[type];
  // The top level costs 0 copies, so the count alone would let a card climb past it.
  return !IsTopLevel(type) && progress.Count >= Shared<CardsData>::Get().GetCardCountByLevel(progress.Level);
}

bool CardsService::AnyCardAvailableForUpgrade() const {
  return std::ranges::any_of(PassiveCardsProgress,
                             [this](const auto& card) { return CanUpgradeLevel(card.first); });
}

bool CardsService::HasCards() const {
  return std::ranges::any_of(PassiveCardsProgress, [](const auto& card) { return card.second.Count > 0; });
}

void CardsService::UpgradeCardLevel(PassiveCardType type) {
  if (!CanUpgradeLevel(type)) return;
  PassiveCardSaveContent& progress = PassiveCardsProgress[type];
  // The price is that of the level being left, so it is paid before the level rises: 5 copies at a
  // price of 3 leave 2.
  progress.Count -= Shared<CardsData>::Get().GetCardCountByLevel(progress.Level);
  ++progress.Level;
  OnCardUpdateLevel.Raise(type);
  Post(ApplyCardEffectRequest{type});
}

void CardsService::AddCardReward(const CardReward& reward) {
  if (reward.CardType == CardType::Passive) {
    if (AddUnique(Shared<SaveData>::Get().OpenedPassiveCards, reward.PassiveCardType)) {
      Post(ApplyCardEffectRequest{reward.PassiveCardType});
    }
    AddSummonProgress(1);
    PassiveCardsProgress[reward.PassiveCardType].Count += reward.Count;
  }
  OnAddCard.Raise();
}

void CardsService::AddSummonProgress(int points) {
  SaveData& save = Shared<SaveData>::Get();
  const SummonData& summon = Shared<RewardsData>::Get().SummonData();
  const int barSize = summon.SummonPoints.at(save.SummonLevel);
  save.SummonProgress += points;
  // The top level has no next bar, so its progress stops at full. Below it the excess carries
  // over: 9 points plus 3 on a bar of 10 give one level and 2 points.
  if (save.SummonLevel == summon.SummonLevels) {
    save.SummonProgress = std::clamp(save.SummonProgress, 0, barSize);
  } else if (save.SummonProgress >= barSize) {
    save.SummonProgress -= barSize;
    ++save.SummonLevel;
    // The generator reads the level from the save, so this has to follow the increment.
    cardsGeneratorController->UpdateWeight();
  }
}

CardReward CardsService::GetCardReward(RewardType chestType) {
  // The draw takes the copy from the pool at once, while the player's count rises only in
  // `AddCardReward`.
  const auto [type, count] = cardsGeneratorController->GetRandomCard(chestType);
  return GetCardReward(type, count);
}

CardReward CardsService::GetCardReward(PassiveCardType type, int count) const {
  CardReward reward;
  reward.Type = RewardType::Card;
  reward.Icon = PassiveCardsSetByType[type]->CardIcon;
  reward.Description = fmt::format("X{}", count);
  reward.CardType = CardType::Passive;
  reward.PassiveCardType = type;
  reward.Count = count;
  return reward;
}

}  // namespace game
