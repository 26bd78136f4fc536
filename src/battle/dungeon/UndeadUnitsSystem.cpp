/*
 * Feeds the undead into a dungeon fight. Init picks the wave for the current difficulty and starts
 * the fight's counters afresh. Run advances a battle clock and asks the wave, for each place,
 * whether a group is due, and Release turns such a group into one `CreateUnitRequest` per unit.
 */
#include "battle/dungeon/UndeadUnitsSystem.h"

#include "battle/dungeon/UndeadUnitsData.h"
#include "battle/dungeon/UndeadUnitsGenerator.h"
#include "battle/dungeon/UndeadWaves.h"
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "core/spatial/Transformable.h"
#include "engine/base/Random.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

void Release(const EnemyWaveSpawnData& group, int place) {
  const auto& generator = GetComponent<UndeadUnitsGenerator>(place);
  const int level = Shared<RuntimeData>::Get().CurrentDungeonDifficulty().LevelNumber;
  const Vec3 center = PositionOf(place);
  for (const auto& [type, count] : group.Units) {
    const UnitData& row = Shared<UndeadUnitsData>::Get().Get(level, type, TeamHelper::GetTeamId(place));
    for (int i = 0; i < count; ++i) {
      // Each unit draws its own z: with a center of 10 and a range of -2 to 2, it lands between 8
      // and 12.
      const Vec3 position{center.x, generator.StartY,
                          center.z + Random().Range(generator.MinZ, generator.MaxZ)};
      Post(CreateUnitRequest{&row, position, TransformOf(place).Rotation()});
    }
  }
}

}  // namespace

void UndeadUnitsSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  auto& runtimeData = Shared<RuntimeData>::Get();
  currentUndeadWave = &Shared<UndeadWaves>::Get()[runtimeData.CurrentDungeonDifficulty()];
  runtimeData.UndeadRuntimeData = {.TotalUndeadUnitsCount = currentUndeadWave->TotalUnitsCount()};
  for (int place : *undeadUnitsGeneratorsFilter) {
    // Only places at a positive x move the building limit; with several, the last one visited
    // decides.
    if (const float x = PositionOf(place).x; x > 0) runtimeData.MaxBuildingX = x - BuildingLineInset;
  }
}

void UndeadUnitsSystem::Run(EcsSystems&) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  if (runtimeData.GameplayState != GameplayState::Battle) {
    // Holding the clock at zero outside battle makes spawn times count from the battle's start.
    spawnTimer = 0;
    return;
  }
  // Scaled time: at a multiplier of 2, a group due at 10 is released after 5 real seconds.
  spawnTimer += FrameTime() * runtimeData.TimeSpeedMultiplier;
  ProcessUndeadUnitsGeneratorsFilter();
}

void UndeadUnitsSystem::ProcessUndeadUnitsGeneratorsFilter() {
  for (int place : *undeadUnitsGeneratorsFilter) {
    int& next = GetComponent<UndeadUnitsGenerator>(place).CurrentWaveIndex;
    if (const auto* group = currentUndeadWave->TakeDueSpawn(next, spawnTimer)) Release(*group, place);
  }
}

}  // namespace game
