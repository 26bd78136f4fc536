/*
 * Runs a clock during battle and turns each spawn point that falls due into creation requests, one
 * per unit. All generators share the clock and the era's wave, but each keeps its own index into
 * that wave.
 */
#include "battle/waves/EnemyUnitGenerationSystem.h"

#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "battle/waves/EnemyWaves.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "economy/eras/ErasData.h"
#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"

namespace game {

void EnemyUnitGenerationSystem::Run(EcsSystems&) {
  if (TakeRequests(*resetRequests)) {
    // Only the indices are rewound here; the clock restarts when the state is not `Battle`.
    for (int generator : *generators) GetComponent<EnemyUnitsGenerator>(generator).CurrentWaveIndex = 0;
  }

  const auto& runtimeData = Shared<RuntimeData>::Get();
  if (runtimeData.GameplayState != GameplayState::Battle) {
    spawnTimer = 0;
    return;
  }

  const EnemyWave& currentEraEnemyWave = Shared<EnemyWaves>::Get()[runtimeData.EnemyEraId()];
  spawnTimer += FrameTime() * runtimeData.TimeSpeedMultiplier;
  for (int generator : *generators) {
    int& next = GetComponent<EnemyUnitsGenerator>(generator).CurrentWaveIndex;
    // The call advances `next` through the reference. If a long frame passes several time points,
    // the rest follow one by one in later frames.
    if (const auto* spawn = currentEraEnemyWave.TakeDueSpawn(next, spawnTimer)) Spawn(generator, *spawn);
  }
}

void EnemyUnitGenerationSystem::Spawn(int generator, const EnemyWaveSpawnData& spawn) {
  const EraData& era = EnemyEra();
  const SceneObject& place = TransformOf(generator);
  const TeamId team = TeamHelper::GetTeamId(generator);
  for (const auto& [type, count] : spawn.Units) {
    for (int i = 0; i < count; ++i) {
      // The team comes from the generator, while the era decides the row and the reward.
      const UnitData& unit = Shared<EraUnitsData>::Get().Get(era.EraId, type, team);
      Post(CreateUnitRequest{&unit, place.Position(), place.Rotation(), era.GetRewardPrice(type)});
    }
  }
}

}  // namespace game
