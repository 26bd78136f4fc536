#pragma once

#include "battle/abilities/Ability.h"

namespace game {

/// A dead unit falls and stays, or gives way to an effect.
class DeathAbility final : public Ability {
 public:
  bool IsAvailable(int entity) const override;
  void OnStart(int entity) const override;
};

}  // namespace game
