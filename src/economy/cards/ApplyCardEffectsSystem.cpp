/*
 * Folds the levels of the opened cards into one percent sum per effect, held in `RuntimeData`.
 * `Init` builds the sums from the save, and `Run` then answers each `ApplyCardEffectRequest`
 * through the same `Refresh`, which takes out the card's old share before adding the new one.
 */
#include "economy/cards/ApplyCardEffectsSystem.h"

#include "economy/cards/CardsService.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

void ApplyEffect(PassiveCardEffectType effect, float percent) {
  Shared<RuntimeData>::Get().CardEffects.GetOrAdd(effect) += percent;
  if (effect == PassiveCardEffectType::BaseHealth) Post(ApplyUpgradeRequest{UpgradeType::BaseHealth});
}

const std::vector<PassiveCardEffectData>& EffectsOf(PassiveCardType card) {
  return Shared<CardsService>::Get().PassiveCardsSetByType[card]->Effects;
}

void ApplyEffects(PassiveCardType card, int level) {
  for (const auto& [effect, values] : EffectsOf(card)) ApplyEffect(effect, values.at(level));
}

void CancelEffects(PassiveCardType card, int level) {
  auto& sums = Shared<RuntimeData>::Get().CardEffects;
  for (const auto& [effect, values] : EffectsOf(card)) sums[effect] -= values.at(level);
}

}  // namespace

void ApplyCardEffectsSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  Shared<RuntimeData>::Get().CardEffects.Clear();
  // Adding 0 gives each effect an entry even when no opened card has it.
  for (auto effect : EnumValuesButNone<PassiveCardEffectType>()) ApplyEffect(effect, 0);
  for (PassiveCardType card : Shared<SaveData>::Get().OpenedPassiveCards) Refresh(card);
}

void ApplyCardEffectsSystem::Run(EcsSystems&) {
  for (int entity : *requests) {
    Refresh(GetComponent<ApplyCardEffectRequest>(entity).CardType);
    Dispose(entity);
  }
}

void ApplyCardEffectsSystem::Refresh(PassiveCardType card) {
  const int level = Shared<CardsService>::Get().PassiveCardsProgress[card].Level;
  // Needs the level applied last time, not the current one: with 10 percent at level 0 and 15 at
  // level 1, the rise goes 10 - 10 + 15 = 15. A card new to the sums has nothing to take out.
  if (const int* appliedLevel = appliedLevels.Find(card)) CancelEffects(card, *appliedLevel);
  ApplyEffects(card, level);
  appliedLevels.Set(card, level);
}

}  // namespace game
