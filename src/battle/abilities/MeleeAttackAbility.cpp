/*
 * Turns the hit event of a melee clip into a damage request, with effect and sound. Timing, states
 * and facing come from the base class.
 */
#include "battle/abilities/MeleeAttackAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/health/Stamina.h"
#include "battle/targeting/AttackHelper.h"
#include "core/spatial/Transformable.h"

namespace game {

MeleeAttackAbility::MeleeAttackAbility() : BaseAttackAbility(AttackAnimationHash) {}

void MeleeAttackAbility::OnAnimationEvent(int entity, std::string_view name) const {
  // The events that begin the tail and finish the swing arrive here too and must not hurt anyone.
  if (name != "Attack") return;
  const auto& attack = GetComponent<Attack>(entity);
  const auto& owner = GetComponent<AttackTargetOwner>(entity);
  // Asked once per blow, so that the amount and the critical flag belong together.
  const DamageData hit = AttackHelper::GetDamage(attack);
  // The area is centred on the target, not the attacker: a unit at 3 with a vector of 2 strikes
  // around 5.
  Post(DamageRequest{.Owner = Pack(entity),
                     .IsNeedToIncreaseStamina = Has<Stamina>(entity),
                     .TargetTeamId = TeamHelper::GetOpponentTeamId(TeamHelper::GetTeamId(entity)),
                     .MainTarget = owner.Target,
                     .Center = PositionOf(entity) + owner.VectorToTarget,
                     .Range = attack.Range,
                     .RangeMultiplier = attack.RangeMultiplier,
                     .IsDistanceBasedDamage = true,
                     .Damage = hit.Damage,
                     .IsCritical = hit.IsCritical,
                     .IsEnhanced = hit.IsCritical});
  CreateAttackEffects(entity);
}

}  // namespace game
