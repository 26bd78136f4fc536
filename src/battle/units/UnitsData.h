#pragma once

#include <vector>

#include "battle/units/UnitData.h"
#include "core/spatial/Team.h"
#include "engine/base/OrderedMap.h"
#include "flow/data/GameConfigData.h"
#include "flow/data/UnitType.h"

namespace game {

/// The colour of a team's projectile trails.
struct TeamColor {
  game::TeamId TeamId{};
  engine::Color Color;
  float TrailStartAlpha = 0;

  STORED_FIELDS(TeamId, Color, TrailStartAlpha)
};

/// A table of units, by stage (an era, or a level of a dungeon), type and team. `T` extends `UnitData` with
/// its `Stage()` and `ReadStage(row)`. Of two rows with the same keys, the later is used.
template <class T>
class UnitsData : public GameConfigData {
 public:
  using Stage = decltype(T().Stage());

  STORED_FIELDS(ProjectileTailColors)

  std::string_view ConfigCsvFile() const final { return "Units"; }

  virtual void Init() {
    teamColors.Clear();
    for (const TeamColor& color : ProjectileTailColors) teamColors.Set(color.TeamId, color);
    unitsSet.Clear();
    for (const T& unit : Units) {
      unitsSet.GetOrAdd(unit.Stage()).GetOrAdd(unit.UnitType).Set(unit.TeamId, &unit);
    }
  }

  /// Both throw for a key that the table lacks.
  const T& Get(Stage stage, UnitType type, TeamId team) const { return *unitsSet[stage][type][team]; }
  const TeamColor& GetTeamColor(TeamId team) const { return teamColors[team]; }

  std::vector<TeamColor> ProjectileTailColors;
  std::vector<T> Units;

 private:
  void ReadRow(const Sheet::Row& row) final {
    for (TeamId team : {TeamId::Player, TeamId::Enemy}) {
      T unit;
      unit.ReadStage(row);
      if (unit.ReadRow(row, team)) Units.push_back(std::move(unit));
    }
  }

  OrderedMap<TeamId, TeamColor> teamColors;
  OrderedMap<Stage, OrderedMap<UnitType, OrderedMap<TeamId, const T*>>> unitsSet;
};

}  // namespace game
