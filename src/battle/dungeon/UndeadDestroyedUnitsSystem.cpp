/*
 * Raises the count that `UndeadFlowSystem` compares with the fight's total. A unit must carry its
 * `DestroyRequest` for one run only, or it counts twice.
 */
#include "battle/dungeon/UndeadDestroyedUnitsSystem.h"

#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "flow/state/RuntimeData.h"

namespace game {

void UndeadDestroyedUnitsSystem::Run(EcsSystems&) {
  for (int entity : *unitsFilter) {
    if (TeamHelper::IsInTeam(entity, TeamId::Enemy)) {
      ++Shared<RuntimeData>::Get().UndeadRuntimeData.DefeatedUndeadUnitsCount;
    }
  }
}

}  // namespace game
