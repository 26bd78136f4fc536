#pragma once

#include "battle/abilities/BaseAttackAbility.h"

namespace game {

/// Deals its damage at the clip's "Attack" event.
class MeleeAttackAbility final : public BaseAttackAbility {
 public:
  MeleeAttackAbility();

 private:
  void OnAnimationEvent(int entity, std::string_view name) const override;
};

}  // namespace game
