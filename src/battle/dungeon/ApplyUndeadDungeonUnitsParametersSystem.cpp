/*
 * Looks up the entry for the current level and unit anew on each run, so units that join during
 * the fight get their numbers without a signal of their own.
 */
#include "battle/dungeon/ApplyUndeadDungeonUnitsParametersSystem.h"

#include "battle/dungeon/UndeadUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ApplyUndeadDungeonUnitsParametersSystem::Run(EcsSystems&) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  const int level = runtimeData.CurrentDungeonDifficulty().LevelNumber;
  for (int entity : *unitsFilter) {
    Shared<UndeadUnitsData>::Get().Get(level, entity).ApplyData(runtimeData, entity);
  }
}

}  // namespace game
