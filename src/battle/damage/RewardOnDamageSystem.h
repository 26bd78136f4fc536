#pragma once

#include "core/System.h"

namespace game {

struct DamageTakenEvent;

/// Turns the hits on entities that carry `RewardOnDamage` into drops of coins.
class RewardOnDamageSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<DamageTakenEvent> takenDamageEvents;
};

}  // namespace game
