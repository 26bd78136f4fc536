#include "battle/units/ApplyUnitsParametersSystem.h"

#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ApplyUnitsParametersSystem::Run(EcsSystems&) {
  kinds.clear();
  for (int entity : *unitsFilter) {
    const Unit& unit = GetComponent<Unit>(entity);
    UnitData::Apply(StatsOf(TeamHelper::GetTeamId(entity), unit.UnitData->UnitType, unit.Level), entity);
  }
}

const UnitStats& ApplyUnitsParametersSystem::StatsOf(TeamId team, UnitType type, int level) {
  const auto known = std::ranges::find_if(kinds, [&](const KindStats& kind) {
    return kind.Team == team && kind.Type == type && kind.Level == level;
  });
  if (known != kinds.end()) return known->Stats;
  const auto& runtimeData = Shared<RuntimeData>::Get();
  const EraId era = team == TeamId::Player ? runtimeData.PlayerEraId() : runtimeData.EnemyEraId();
  const UnitData& data = Shared<EraUnitsData>::Get().Get(era, type, team);
  kinds.push_back({team, type, level, data.StatsAt(runtimeData, level, team)});
  return kinds.back().Stats;
}

}  // namespace game
