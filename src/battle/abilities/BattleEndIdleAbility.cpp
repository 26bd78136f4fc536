/*
 * Puts a unit into its pose for the end of the battle, once, when the ability starts. The winning
 * team in the shared runtime data decides between cheering and standing.
 */
#include "battle/abilities/BattleEndIdleAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "core/spatial/Team.h"
#include "engine/base/Random.h"
#include "flow/state/RuntimeData.h"

namespace game {

bool BattleEndIdleAbility::IsAvailable(int) const {
  return Shared<RuntimeData>::Get().GameplayState == GameplayState::BattleEnd;
}

void BattleEndIdleAbility::OnStart(int entity) const {
  const bool hasWon = TeamHelper::IsInTeam(entity, Shared<RuntimeData>::Get().CurrentWonTeamId);
  // The clip starts at a random point in its first fifth. A loser already standing idle keeps its
  // place, as `Animate` then requests nothing.
  Animate(entity, hasWon ? VictoryIdleAnimationHash : IdleAnimationHash, 0.1f, Random().Range(0.0f, 0.2f));
  StandStill(entity);
}

}  // namespace game
