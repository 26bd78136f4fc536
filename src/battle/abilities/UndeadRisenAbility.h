#pragma once

#include "battle/abilities/Ability.h"

namespace game {

/// An undead unit climbs out of the ground while its outline fades in. Other units pass it by.
class UndeadRisenAbility final : public Ability {
 public:
  bool IsAvailable(int entity) const override;
  void OnStart(int entity) const override;
  void Execute(int entity) const override;
  void OnExit(int entity) const override;
};

}  // namespace game
