#include "battle/units/UnitsDestructionSystem.h"

#include "battle/units/Unit.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Transformable.h"

namespace game {

void UnitsDestructionSystem::Run(EcsSystems&) {
  if (TakeRequests(*destroyAllUnitsRequestsFilter)) {
    for (int entity : *unitsFilter) AddOrGetComponent<DestroyRequest>(entity);
  }
  for (int entity : *unitsToDestroyFilter) {
    const auto visual = Unpack(GetComponent<Unit>(entity).UnitViewEntity);
    if (!visual) continue;
    TransformOf(*visual).SetParent(nullptr);
    AddOrGetComponent<DestroyRequest>(*visual);
  }
}

}  // namespace game
