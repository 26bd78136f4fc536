#pragma once

#include "core/System.h"
#include "engine/base/OrderedMap.h"
#include "flow/data/CardTypes.h"

namespace game {

struct ApplyCardEffectRequest;

/// Keeps `RuntimeData::CardEffects` at the sums of the opened cards' effects.
class ApplyCardEffectsSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  /// Replaces whatever the sums hold of the card by its current level, however often it has changed since.
  void Refresh(PassiveCardType card);

  Filter<ApplyCardEffectRequest> requests;
  /// The level at which each card stands in the sums.
  OrderedMap<PassiveCardType, int> appliedLevels;
};

}  // namespace game
