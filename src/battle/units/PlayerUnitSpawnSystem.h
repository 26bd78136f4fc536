#pragma once

#include "core/System.h"

namespace game {

class UnitData;
struct SpawnUnitRequest;
struct SpawnUnitsPoint;

/// During a battle, sends each bought unit out from every spawn point of its team.
class PlayerUnitSpawnSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void Spawn(const UnitData& unitData);

  Filter<SpawnUnitsPoint> unitsSpawnPointsFilter;
  Filter<SpawnUnitRequest> spawnUnitRequestsFilter;
};

}  // namespace game
