#include "economy/cards/ApplyCardEffectsSystem.h"

#include "economy/cards/CardsService.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

void AddToSum(PassiveCardEffectType effect, float percent) {
  Shared<RuntimeData>::Get().CardEffects.GetOrAdd(effect) += percent;
  if (effect == PassiveCardEffectType::BaseHealth) Post(ApplyUpgradeRequest{UpgradeType::BaseHealth});
}

}  // namespace

void ApplyCardEffectsSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  Shared<RuntimeData>::Get().CardEffects.Clear();
  for (PassiveCardEffectType effect : EnumValues<PassiveCardEffectType>()) {
    if (effect != PassiveCardEffectType::None) AddToSum(effect, 0);
  }
  for (PassiveCardType card : Shared<SaveData>::Get().OpenedPassiveCards) Apply(card);
}

void ApplyCardEffectsSystem::Run(EcsSystems&) {
  for (int entity : *requests) {
    Apply(GetComponent<ApplyCardEffectRequest>(entity).CardType);
    Dispose(entity);
  }
}

void ApplyCardEffectsSystem::Apply(PassiveCardType card) {
  const CardsService& cards = Shared<CardsService>::Get();
  const int level = cards.PassiveCardsProgress[card].Level;
  const int* appliedLevel = appliedLevels.Find(card);
  for (const auto& [effect, values] : cards.PassiveCardsSetByType[card]->Effects) {
    AddToSum(effect, values.at(level) - (appliedLevel ? values.at(*appliedLevel) : 0));
  }
  appliedLevels.Set(card, level);
}

}  // namespace game
