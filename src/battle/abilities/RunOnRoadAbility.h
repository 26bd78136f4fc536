#pragma once

#include "battle/abilities/Ability.h"

namespace game {

/// Runs on the spot. It is always available, so it ends a list.
class RunOnRoadAbility final : public Ability {
 public:
  bool IsAvailable(int) const override { return true; }
  void OnStart(int entity) const override;
  void Execute(int entity) const override { StandStill(entity); }
};

}  // namespace game
