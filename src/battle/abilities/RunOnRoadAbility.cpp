/*
 * Starts the run with randomly drawn timing values, so units that start together need not move in
 * step.
 */
#include "battle/abilities/RunOnRoadAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "engine/base/Random.h"

namespace game {

void RunOnRoadAbility::OnStart(int entity) const {
  SetAnimationSpeed(entity, 1);
  const float transition = Random().Range(0.075f, 0.125f);
  Animate(entity, RunAnimationHash, transition, Random().Range(0.0f, 0.1f));
}

}  // namespace game
