#pragma once

#include "battle/damage/Damage.h"
#include "core/System.h"

namespace game {

/// Makes what is hit flash and bounce. A building also throws debris and is felt in the hand.
class TakenDamageVisualEffectSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<DamageTakenEvent> hits;
};

}  // namespace game
