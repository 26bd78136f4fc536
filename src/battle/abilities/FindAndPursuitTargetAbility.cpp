/*
 * Brings a unit within reach of an enemy. Each frame it looks up the nearest target, makes it the
 * unit's own, moves towards it and picks the clip that suits the actual speed.
 */
#include "battle/abilities/FindAndPursuitTargetAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/targeting/TargetIndex.h"
#include "battle/units/UnitHelper.h"
#include "battle/units/UnitsSettingsData.h"
#include "core/spatial/Transformable.h"
#include "engine/base/Log.h"

namespace game {

// With a target, the ability is wanted only beyond the attack radius, where the attack is not.
// Without one, any target on the battleground will do.
bool FindAndPursuitTargetAbility::IsAvailable(int entity) const {
  const auto& owner = GetComponent<AttackTargetOwner>(entity);
  if (TargetHelper::HasTarget(owner)) return owner.DistanceToTarget > GetComponent<Attack>(entity).Radius;
  return Shared<TargetIndex>::Get().IsAnyTargetOnBattleground(
      TeamHelper::GetTargetTeamId(entity, TargetType));
}

void FindAndPursuitTargetAbility::Execute(int entity) const {
  const TeamId team = TeamHelper::GetTargetTeamId(entity, TargetType);
  const int nearest = Shared<TargetIndex>::Get().FindNearestTarget(team, PositionOf(entity));
  if (nearest == EcsEntity::None) {
    // The unit keeps whatever target it had, and the rest of the frame goes on.
    LogError("Can't find target for {0}", entity);
  } else {
    TargetHelper::ChangeTargetIfNotTheSame(GetComponent<AttackTargetOwner>(entity), nearest);
  }
  UnitHelper::MoveUnitToTarget(entity, GetComponent<Attack>(entity).Radius);

  // Repeated every frame so that a change of time speed takes effect.
  SetAnimationSpeed(entity, 1);
  // The real speed counts, so a unit that is held up stands idle instead of running on the spot.
  const bool isRunning =
      UnitHelper::GetUnitActualSpeed(entity) > Shared<UnitsSettingsData>::Get().IdleAnimationSpeed;
  Animate(entity, isRunning ? RunAnimationHash : IdleAnimationHash, 0.1f);
}

}  // namespace game
