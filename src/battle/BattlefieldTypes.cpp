#include "battle/BattlefieldTypes.h"

#include "battle/camera/CameraSettingsProvider.h"
#include "battle/level/LevelDataProvider.h"
#include "battle/session/Battlefield.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "economy/coins/BattleReward.h"
#include "economy/resources/ResourceGenerator.h"
#include "engine/scene/Loading.h"

namespace game {

void RegisterBattlefieldTypes(TypeRegistry& types) {
  types.Add<CameraSettingsProvider, LevelDataProvider>();
  AddProviders<Building, EnemyBuilding, DestroyedBuilding, PlayerBuildingPoint, EnemyBuildingPoint,
               Decoration, EnemyUnitsGenerator, ResourceGenerator, RewardResource>(types);
}

}  // namespace game
