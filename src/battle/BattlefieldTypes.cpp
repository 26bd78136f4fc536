/*
 * Registers the types that a battlefield needs without its fighters. All of them are also in
 * `RegisterBattleTypes`, which adds abilities, units, attacks and movement.
 */
#include "battle/BattlefieldTypes.h"

#include "battle/camera/CameraSettingsProvider.h"
#include "battle/level/LevelDataProvider.h"
#include "battle/session/Battlefield.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "engine/scene/Loading.h"

namespace game {

void RegisterBattlefieldTypes(TypeRegistry& types) {
  types.Add<CameraSettingsProvider, LevelDataProvider>();
  AddProviders<Building, EnemyBuilding, DestroyedBuilding, PlayerBuildingPoint, EnemyBuildingPoint,
               Decoration, EnemyUnitsGenerator>(types);
}

}  // namespace game
