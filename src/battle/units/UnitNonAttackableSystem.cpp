/*
 * Drops the `NonAttackable` mark that units are created with, once their x lies strictly between
 * the two building limits; a unit exactly on a limit keeps it.
 */
#include "battle/units/UnitNonAttackableSystem.h"

#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "core/spatial/Transformable.h"
#include "flow/state/RuntimeData.h"

namespace game {

void UnitNonAttackableSystem::Run(EcsSystems&) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  for (int entity : *unitsFilter) {
    const float x = PositionOf(entity).x;
    if (runtimeData.MinBuildingX < x && x < runtimeData.MaxBuildingX) RemoveComponent<NonAttackable>(entity);
  }
}

}  // namespace game
