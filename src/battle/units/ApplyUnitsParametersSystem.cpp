#include "battle/units/ApplyUnitsParametersSystem.h"

#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ApplyUnitsParametersSystem::Run(EcsSystems&) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  const auto& eraUnitsData = Shared<EraUnitsData>::Get();
  for (int entity : *unitsFilter) {
    const TeamId team = TeamHelper::GetTeamId(entity);
    const EraId era = team == TeamId::Player ? runtimeData.PlayerEraId() : runtimeData.EnemyEraId();
    eraUnitsData.Get(era, GetComponent<Unit>(entity).UnitData->UnitType, team).ApplyData(runtimeData, entity);
  }
}

}  // namespace game
