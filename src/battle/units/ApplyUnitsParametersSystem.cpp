/*
 * Keeps the stats of each kind of unit, meaning team, type and level, and copies them into a unit
 * only when the version it holds differs from its kind's. The kinds and their versions stay from
 * frame to frame; only the `IsWorkedOut` flag is cleared, so the first unit of a kind in a frame
 * causes the recalculation and the rest reuse it.
 */
#include "battle/units/ApplyUnitsParametersSystem.h"

#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

bool AreExactlyEqual(const BigDouble& a, const BigDouble& b) {
  return a.Mantissa() == b.Mantissa() && a.Exponent() == b.Exponent();
}

/// The units tables are read once, so a row's level stands for its numbers.
bool AreSame(const UnitStats& a, const UnitStats& b) {
  return a.Level == b.Level && AreExactlyEqual(a.MaxHealth, b.MaxHealth) &&
         AreExactlyEqual(a.AttackDamage, b.AttackDamage);
}

}  // namespace

void ApplyUnitsParametersSystem::Run(EcsSystems&) {
  for (KindStats& kind : kinds) kind.IsWorkedOut = false;
  for (int entity : *unitsFilter) {
    Unit& unit = GetComponent<Unit>(entity);
    const KindStats& kind = KindOf(TeamHelper::GetTeamId(entity), unit.UnitData->UnitType, unit.Level);
    // Versions start at 1 and a new unit holds 0, so it takes its stats on its first pass.
    if (unit.StatsVersion == kind.Version) continue;
    UnitData::Apply(kind.Stats, entity);
    unit.StatsVersion = kind.Version;
  }
}

const ApplyUnitsParametersSystem::KindStats& ApplyUnitsParametersSystem::KindOf(TeamId team, UnitType type,
                                                                                int level) {
  auto known = std::ranges::find_if(kinds, [&](const KindStats& kind) {
    return kind.Team == team && kind.Type == type && kind.Level == level;
  });
  // Adding a kind may move the whole vector, so the returned reference holds only until the next
  // call.
  KindStats& kind = known != kinds.end() ? *known : kinds.emplace_back(KindStats{team, type, level, {}});
  if (!kind.IsWorkedOut) WorkOut(kind);
  return kind;
}

/// The era, an upgrade's card or a booster may have changed them since the last frame.
void ApplyUnitsParametersSystem::WorkOut(KindStats& kind) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  const EraId era = kind.Team == TeamId::Player ? runtimeData.PlayerEraId() : runtimeData.EnemyEraId();
  const UnitData& data = Shared<EraUnitsData>::Get().Get(era, kind.Type, kind.Team);
  const UnitStats stats = data.StatsAt(runtimeData, kind.Level, kind.Team);
  // All kinds draw from one counter. If two kinds hold 1 and 2 and the first changes, it gets 3,
  // so a unit that moves to another kind also sees a different version.
  if (kind.Version == 0 || !AreSame(stats, kind.Stats)) kind.Version = ++lastVersion;
  kind.Stats = stats;
  kind.IsWorkedOut = true;
}

}  // namespace game
