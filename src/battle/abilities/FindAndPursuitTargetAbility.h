#pragma once

#include "battle/abilities/Ability.h"
#include "core/spatial/Team.h"

namespace game {

/// Walks up to the nearest target, changing its mind whenever another comes nearer.
class FindAndPursuitTargetAbility final : public Ability {
 public:
  STORED_FIELDS(TargetType)

  bool IsAvailable(int entity) const override;
  void Execute(int entity) const override;
  void OnExit(int entity) const override { StandStill(entity); }

  game::TargetType TargetType{};
};

}  // namespace game
