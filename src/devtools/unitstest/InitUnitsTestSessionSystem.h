#pragma once

#include "core/System.h"
#include "engine/base/BigDouble.h"
#include "flow/data/EraId.h"
#include "flow/data/UnitType.h"

namespace game {

struct EnemyBuildingPoint;
struct PlayerBuildingPoint;
struct RewardOnDamage;
struct SpawnUnitsPoint;
struct Unit;

/// Who fights in the units test. The counts are for each spawn point.
struct UnitsTestData {
  EraId PlayerEraId{};
  UnitType PlayerUnitType{};
  int PlayerUnitsCount = 0;
  EraId EnemyEraId{};
  UnitType EnemyUnitType{};
  int EnemyUnitsCount = 0;
  BigDouble BuildingHealth;

  STORED_FIELDS(PlayerEraId, PlayerUnitType, PlayerUnitsCount, EnemyEraId, EnemyUnitType, EnemyUnitsCount,
                BuildingHealth)
};

/// Sets up the battle that the scene describes, without card bonuses or rewards, and keeps it going.
class InitUnitsTestSessionSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void CreateBuildingAndUnits(const UnitsTestData& test) const;

  Filter<UnitsTestData> tests;
  Filter<SpawnUnitsPoint> spawnPoints;
  Filter<Unit, RewardOnDamage> rewardingUnits;
  Filter<PlayerBuildingPoint> playerBuildingPoints;
  Filter<EnemyBuildingPoint> enemyBuildingPoints;
};

}  // namespace game
