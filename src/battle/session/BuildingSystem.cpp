/*
 * Handles the fall, replacement, creation and removal of the two bases, then publishes the
 * building lines from those that stand. Dead buildings are dealt with first, and the lines come
 * last, after all the requests of the run.
 */
#include "battle/session/BuildingSystem.h"

#include "battle/damage/Damage.h"
#include "battle/health/Health.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsSettingsData.h"
#include "core/lifecycle/Destroying.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "economy/eras/ErasData.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"

namespace game {
namespace {

// `EffectOnDestroy` has to go before the destruction, or the buildings would leave their effect
// behind.
void RemoveQuietly(EcsFilter& buildings) {
  RemoveAllComponents<EffectOnDestroy>(buildings);
  DestroyAll(buildings);
}

}  // namespace

void BuildingSystem::Run(EcsSystems&) {
  for (int building : *deadBuildings) Collapse(building);

  if (TakeRequests(*replacePlayerRequests)) {
    // Removal precedes creation, so that the new building is not caught by the same filter.
    RemoveQuietly(*playerBuildings);
    CreatePlayerBuilding();
  }
  if (TakeRequests(*replaceEnemyRequests)) {
    RemoveQuietly(*enemyBuildings);
    CreateEnemyBuilding();
  }
  if (TakeRequests(*createRequests)) {
    // Nothing is removed here, so existing bases would stay beside the new ones.
    CreatePlayerBuilding();
    CreateEnemyBuilding();
  }
  if (TakeRequests(*destroyAllRequests)) {
    RemoveQuietly(*buildings);
    RemoveQuietly(*ruins);
  }
  UpdateBuildingLines();
}

/// The fall buries the building's own units near it.
void BuildingSystem::Collapse(int building) {
  const SceneObject& place = TransformOf(building);
  AddOrGetComponent<DestroyRequest>(building);
  FactoryHelper::Produce(PrefabId::DestroyedBuilding, place.Position(), place.Rotation());
  SoundHelper::PlayUiSound(SoundId::DestroyBuilding);

  const float radius = Shared<UnitsSettingsData>::Get().KillOnBuildingDestroyRadius;
  for (int unit : *units) {
    // Measured between positions, with the radius itself excluded: at a radius of 3, a unit at 2.9
    // dies and one at 3 lives. The other team's units are spared at any distance.
    const bool isNear = glm::distance(place.Position(), PositionOf(unit)) < radius;
    if (isNear && TeamHelper::IsSameTeam(building, unit)) Post(InstantKillRequest{Pack(unit)});
  }
}

void BuildingSystem::CreatePlayerBuilding() {
  FactoryHelper::Produce(PlayerEra().PlayerBuildingPrefabId, PositionOf(playerPoints->First()));
  // The player's base gets its health through the upgrade, whereas the enemy's maximum comes
  // straight from the era.
  Post(ApplyUpgradeRequest{UpgradeType::BaseHealth});
}

void BuildingSystem::CreateEnemyBuilding() {
  const EraData& era = EnemyEra();
  const HybridEntity& building =
      FactoryHelper::Produce(era.EnemyBuildingPrefabId, PositionOf(enemyPoints->First()));
  Post(UpdateMaxHealthRequest{building.PackedEntity, era.EnemyBuildingMaxHealth});
}

void BuildingSystem::UpdateBuildingLines() {
  auto& runtimeData = Shared<RuntimeData>::Get();
  for (int building : *buildings) {
    const float x = GetComponent<AttackTargetCustomPoint>(building).AttackPoint->Position().x;
    // The sign of x decides the side, not the team. Aim points at -8 and 8 give lines at -7.75 and
    // 7.75. A side without a building keeps its last line.
    if (x < 0) runtimeData.MinBuildingX = x + BuildingLineInset;
    if (x > 0) runtimeData.MaxBuildingX = x - BuildingLineInset;
  }
}

}  // namespace game
