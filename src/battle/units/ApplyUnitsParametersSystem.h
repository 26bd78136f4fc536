#pragma once

#include <vector>

#include "battle/units/UnitData.h"
#include "core/System.h"

namespace game {

struct Dead;
struct Unit;
enum class TeamId;
enum class UnitType;

/// Gives every living unit the numbers of its type in its team's present era.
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
  };

  const UnitStats& StatsOf(TeamId team, UnitType type, int level);

  Filter<Unit, Without<Dead>> unitsFilter;
  /// Of this frame: a crowd is made of a few kinds.
  std::vector<KindStats> kinds;
};

}  // namespace game
