/*
 * Requests the idle clip and stops movement once, with no work per frame.
 */
#include "battle/abilities/IdleAbility.h"

#include "battle/abilities/UnitAnimations.h"

namespace game {

void IdleAbility::OnStart(int entity) const {
  Animate(entity, IdleAnimationHash, 0.25f);
  StandStill(entity);
}

}  // namespace game
