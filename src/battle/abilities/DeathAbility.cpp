/*
 * Handles a unit's death in one go, when the ability starts. It gives up the unit's claim on its
 * target, then either plays a death clip or puts an effect in the unit's place, and finally adds
 * the sound and any extra effect.
 */
#include "battle/abilities/DeathAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHelper.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Transformable.h"
#include "presentation/sound/SoundHelper.h"

namespace game {

bool DeathAbility::IsAvailable(int entity) const { return Has<Dead>(entity); }

void DeathAbility::OnStart(int entity) const {
  // Units without an attack have no target to give up.
  const auto target = Has<Attack>(entity) ? TargetHelper::TryGetTarget(entity) : std::nullopt;
  // Otherwise the dead unit would go on counting among the target's attackers. This precedes the
  // view check, so it also happens for units without a view.
  if (target && Has<AttackLockedTarget>(*target)) TargetHelper::DecrementAttackersCount(*target);

  const UnitView* view = UnitHelper::FindView(entity);
  if (!view) return;
  const UnitDeathData& death = view->DeathData;
  const Vec3 position = PositionOf(entity);
  if (death.HasDeathAnimation) {
    Animate(entity, DeathAnimationHash, 0.1f);
    StandStill(entity);
  } else {
    const bool isEnhanced = GetComponent<Dead>(entity).IsEnhanced;
    FactoryHelper::Produce(isEnhanced ? death.EnhancedDeathEffectPrefabId : death.DeathEffectPrefabId,
                           position);
    // Only units without a death clip ask to be destroyed here; the others stay lying.
    AddOrGetComponent<DestroyRequest>(entity);
  }
  SoundHelper::PlayUiSound(death.DeathSoundId);
  if (death.ExtraEffectPrefabId != PrefabId::None) {
    FactoryHelper::Produce(death.ExtraEffectPrefabId, position);
  }
}

}  // namespace game
