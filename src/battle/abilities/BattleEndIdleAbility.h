#pragma once

#include "battle/abilities/Ability.h"

namespace game {

/// Once the battle is over the winners cheer, a little out of step, and the losers stand.
class BattleEndIdleAbility final : public Ability {
 public:
  bool IsAvailable(int entity) const override;
  void OnStart(int entity) const override;
};

}  // namespace game
