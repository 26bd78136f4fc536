/*
 * Turns each `SpawnUnitRequest` into one `CreateUnitRequest` per matching spawn point, with that
 * point's position and rotation.
 */
#include "battle/units/PlayerUnitSpawnSystem.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitData.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "flow/state/RuntimeData.h"

namespace game {

void PlayerUnitSpawnSystem::Run(EcsSystems&) {
  const bool isBattle = Shared<RuntimeData>::Get().GameplayState == GameplayState::Battle;
  for (int entity : *spawnUnitRequestsFilter) {
    if (isBattle) Spawn(*GetComponent<SpawnUnitRequest>(entity).UnitData);
    // Requests are disposed of in every state, so one made outside a battle cannot wait for the
    // next.
    Dispose(entity);
  }
}

void PlayerUnitSpawnSystem::Spawn(const UnitData& unitData) {
  for (int point : *unitsSpawnPointsFilter) {
    if (!TeamHelper::IsInTeam(point, unitData.TeamId)) continue;
    Post(CreateUnitRequest{&unitData, PositionOf(point), TransformOf(point).Rotation()});
  }
}

}  // namespace game
