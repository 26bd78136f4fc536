#pragma once

#include "core/System.h"

namespace game {

struct EnemyUnitsGenerator;
struct EnemyWaveSpawnData;
struct ResetAllEnemyUnitsGeneratorsRequest;

/// Sends the waves of the enemy's era by the battle's clock. A generator fires one spawn point a frame at
/// most.
class EnemyUnitGenerationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  static void Spawn(int generator, const EnemyWaveSpawnData& spawn);

  Filter<EnemyUnitsGenerator> generators;
  Filter<ResetAllEnemyUnitsGeneratorsRequest> resetRequests;
  float spawnTimer = 0;
};

}  // namespace game
