#pragma once

#include "battle/session/Battlefield.h"
#include "core/System.h"

namespace game {

struct Dead;
struct Unit;

/// Raises and removes the two bases, turns a fallen one into a ruin, and publishes the building lines.
class BuildingSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void Collapse(int building);
  void CreatePlayerBuilding();
  void CreateEnemyBuilding();
  void UpdateBuildingLines();

  Filter<Building> buildings;
  Filter<Building, Dead> deadBuildings;
  Filter<Building, Without<EnemyBuilding>> playerBuildings;
  Filter<Building, EnemyBuilding> enemyBuildings;
  Filter<DestroyedBuilding> ruins;
  Filter<Unit> units;
  Filter<PlayerBuildingPoint> playerPoints;
  Filter<EnemyBuildingPoint> enemyPoints;

  Filter<ReplacePlayerBuildingRequest> replacePlayerRequests;
  Filter<ReplaceEnemyBuildingRequest> replaceEnemyRequests;
  Filter<CreateBuildingsRequest> createRequests;
  Filter<DestroyAllBuildingsRequest> destroyAllRequests;
};

}  // namespace game
