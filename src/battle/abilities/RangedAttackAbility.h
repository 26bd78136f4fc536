#pragma once

#include "battle/abilities/BaseAttackAbility.h"

namespace game {

/// Looses one projectile a swing, at the clip's "StartProjectile" event. An earlier "CreateProjectile" event
/// puts it in the unit's hand until then.
class RangedAttackAbility final : public BaseAttackAbility {
 public:
  RangedAttackAbility();

  void OnStart(int entity) const override;
  void Execute(int entity) const override;
  void OnExit(int entity) const override;

 private:
  void OnAnimationEvent(int entity, std::string_view name) const override;
  static void Launch(int entity);
};

}  // namespace game
