#pragma once

#include "battle/abilities/Ability.h"

namespace game {

/// Stands still. It is always available, so it ends a list.
class IdleAbility final : public Ability {
 public:
  bool IsAvailable(int) const override { return true; }
  void OnStart(int entity) const override;
};

}  // namespace game
