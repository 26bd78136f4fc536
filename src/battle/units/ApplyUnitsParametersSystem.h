#pragma once

#include <vector>

#include "battle/units/UnitData.h"
#include "core/System.h"

namespace game {

struct Dead;
struct Unit;
enum class TeamId;
enum class UnitType;

/// Gives every living unit the numbers of its type in its team's present era. Nothing else writes them once a
/// unit's components have come from its template, so a unit takes them as it comes in and again only when
/// they change.
class ApplyUnitsParametersSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  /// The stats of one kind of unit, worked out once a frame for all the units of that kind.
  struct KindStats {
    TeamId Team;
    UnitType Type;
    int Level;
    UnitStats Stats;
    /// A new one whenever the stats change, never that of another kind: a unit that holds it has them
    /// already.
    int Version = 0;
    bool IsWorkedOut = false;
  };

  const KindStats& KindOf(TeamId team, UnitType type, int level);
  void WorkOut(KindStats& kind);

  Filter<Unit, Without<Dead>> unitsFilter;
  /// A crowd is made of a few kinds.
  std::vector<KindStats> kinds;
  int lastVersion = 0;
};

}  // namespace game
