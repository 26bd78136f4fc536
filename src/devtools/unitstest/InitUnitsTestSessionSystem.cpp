/*
 * Turns the UnitsTestData found in the scene into a running battle. Init clears the card effects,
 * writes the matching timeline and era indices into the save data, then creates both buildings and
 * posts requests for the units. Run asks for the battle state and takes rewards off the units.
 * Init reads the first entity of several filters, so the scene must hold a test and a building
 * point for each side.
 */
#include "devtools/unitstest/InitUnitsTestSessionSystem.h"

#include "battle/damage/RewardOnDamage.h"
#include "battle/health/Health.h"
#include "battle/session/Battlefield.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "core/entities/HybridEntity.h"
#include "core/pools/FactoryHelper.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "core/utilities/Collections.h"
#include "economy/eras/ErasData.h"
#include "economy/resources/ResourceGenerator.h"
#include "engine/scene/SceneObject.h"
#include "flow/data/TimelinesData.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

// Gives the first timeline that contains the era, or 0 when none does.
int GetTimelineIndexByPlayerEraId(EraId era) {
  const TimelinesData& timelines = Shared<TimelinesData>::Get();
  for (int index = 0; index < timelines.TimelinesCount(); ++index) {
    if (Contains(timelines[index].ErasIds, era)) return index;
  }
  return 0;
}

// The position is within the given timeline, so the same era can have another index elsewhere. An
// era that is missing there gives 0.
int GetEraIndexByEraId(int timelineIndex, EraId era) {
  const std::vector<EraId>& eras = Shared<TimelinesData>::Get()[timelineIndex].ErasIds;
  const auto found = std::ranges::find(eras, era);
  return found == eras.end() ? 0 : static_cast<int>(found - eras.begin());
}

// The building is produced at once, but its health is set through a request addressed to the new
// entity.
void CreateBuilding(PrefabId prefabId, int point, BigDouble health) {
  Post(UpdateMaxHealthRequest{FactoryHelper::Produce(prefabId, PositionOf(point)).PackedEntity, health});
}

void CreateUnits(const UnitData& unit, int count, int point) {
  for (int i = 0; i < count; ++i) {
    Post(CreateUnitRequest{&unit, PositionOf(point), TransformOf(point).Rotation()});
  }
}

}  // namespace

void InitUnitsTestSessionSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // Zeroes the effects held in the runtime data, so that cards don't change the outcome of the
  // test.
  for (PassiveCardEffectType effect : EnumValuesButNone<PassiveCardEffectType>()) {
    Shared<RuntimeData>::Get().CardEffects.Set(effect, 0);
  }
  Post(ResetAllResourceGeneratorsRequest{});

  const auto& test = GetComponent<UnitsTestData>(tests->First());
  SaveData& save = Shared<SaveData>::Get();
  save.TimelineIndex = GetTimelineIndexByPlayerEraId(test.PlayerEraId);
  save.PlayerEraIndex = GetEraIndexByEraId(save.TimelineIndex, test.PlayerEraId);
  // The enemy era is looked up in the player's timeline. The fallback to 0 affects only the saved
  // index, as the building and units below are chosen by era id.
  save.EnemyEraIndex = GetEraIndexByEraId(save.TimelineIndex, test.EnemyEraId);
  CreateBuildingAndUnits(test);
}

void InitUnitsTestSessionSystem::CreateBuildingAndUnits(const UnitsTestData& test) const {
  const ErasData& eras = Shared<ErasData>::Get();
  CreateBuilding(eras[test.PlayerEraId].PlayerBuildingPrefabId, playerBuildingPoints->First(),
                 test.BuildingHealth);
  CreateBuilding(eras[test.EnemyEraId].EnemyBuildingPrefabId, enemyBuildingPoints->First(),
                 test.BuildingHealth);

  const EraUnitsData& units = Shared<EraUnitsData>::Get();
  // The full count is used at each point: with two player points and a count of 5, ten player
  // units are requested. A point that isn't the player's counts as the enemy's.
  for (int point : *spawnPoints) {
    if (TeamHelper::IsInTeam(point, TeamId::Player)) {
      CreateUnits(units.Get(test.PlayerEraId, test.PlayerUnitType, TeamId::Player), test.PlayerUnitsCount,
                  point);
    } else {
      CreateUnits(units.Get(test.EnemyEraId, test.EnemyUnitType, TeamId::Enemy), test.EnemyUnitsCount, point);
    }
  }
}

void InitUnitsTestSessionSystem::Run(EcsSystems&) {
  auto& runtimeData = Shared<RuntimeData>::Get();
  // Checked in each frame, so the battle is asked for again whenever the state becomes something
  // else.
  if (runtimeData.GameplayState != GameplayState::Battle) {
    runtimeData.NextGameplayState = GameplayState::Battle;
  }
  // Repeated in each frame because units can join after Init.
  RemoveAllComponents<RewardOnDamage>(*rewardingUnits);
}

}  // namespace game
