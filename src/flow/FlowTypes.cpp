/*
 * Adds the flow's types to the given registry: the controllers and the remote configuration
 * service directly, the undead dungeon's data together with its base class, and the providers of
 * save content through a shared helper.
 */
#include "flow/FlowTypes.h"

#include "battle/dungeon/UndeadDungeonData.h"
#include "core/entities/ComponentProvider.h"
#include "core/pools/PrefabId.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loading.h"
#include "flow/modes/EcsGameplayController.h"
#include "flow/modes/GameController.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/SaveProgressRequest.h"
#include "ui/transitions/FadeTransition.h"
#include "ui/transitions/LoadingTransition.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
  types.Add<GameController, EcsGameplayController, RemoteConfigsService>();
  types.AddFamily<BaseDungeonData, UndeadDungeonData>();
  AddProviders<SaveContent>(types);
}

}  // namespace game
