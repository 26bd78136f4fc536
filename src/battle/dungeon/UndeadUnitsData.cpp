/*
 * Turns a unit entity into the type and team that the inherited lookup needs; the entity must
 * carry `Unit`.
 */
#include "battle/dungeon/UndeadUnitsData.h"

#include "battle/units/Unit.h"
#include "core/entities/EntityExtensions.h"

namespace game {

const DungeonUnitData& UndeadUnitsData::Get(int difficultyLevelNumber, int unitEntity) const {
  return Get(difficultyLevelNumber, GetComponent<Unit>(unitEntity).UnitData->UnitType,
             TeamHelper::GetTeamId(unitEntity));
}

}  // namespace game
