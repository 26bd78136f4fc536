/*
 * Handles requests to clear the field first, then the units that carry a `DestroyRequest`.
 */
#include "battle/units/UnitsDestructionSystem.h"

#include "battle/units/Unit.h"
#include "core/lifecycle/Destroying.h"
#include "core/spatial/Transformable.h"

namespace game {

void UnitsDestructionSystem::Run(EcsSystems&) {
  ProcessDestroyAllUnitsRequests();
  ProcessUnitsToDestroy();
}

void UnitsDestructionSystem::ProcessDestroyAllUnitsRequests() {
  if (TakeRequests(*destroyAllUnitsRequestsFilter)) DestroyAll(*unitsFilter);
}

void UnitsDestructionSystem::ProcessUnitsToDestroy() {
  for (int entity : *unitsToDestroyFilter) {
    // The visual is a child of the logic object, so it is detached to go its own way. One already
    // gone is skipped.
    if (const auto visual = Unpack(GetComponent<Unit>(entity).UnitViewEntity)) DetachAndDestroy(*visual);
  }
}

}  // namespace game
