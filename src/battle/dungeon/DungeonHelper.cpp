/*
 * Looks up the dungeon, fight and keys from the shared runtime state on each call and keeps no
 * copy, so the answers change with the player's choice.
 */
#include "battle/dungeon/DungeonHelper.h"

#include "battle/dungeon/DungeonsData.h"
#include "flow/state/RuntimeData.h"
#include "sdk/analytics/AnalyticsHelper.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game {

const BaseDungeonData& DungeonHelper::CurrentDungeon() {
  // `DungeonsData::Init` must have filled the set before this.
  return *Shared<DungeonsData>::Get().DungeonSet[Shared<RuntimeData>::Get().CurrentDungeonType];
}

const UndeadFightData& DungeonHelper::CurrentFight() {
  return CurrentDungeon().GetFightData(Shared<RuntimeData>::Get().CurrentDungeonDifficulty());
}

KeyRuntimeData& DungeonHelper::KeysOf(const BaseDungeonData& dungeon) {
  return Shared<RuntimeData>::Get().Keys[dungeon.KeyType()];
}

void DungeonHelper::SendEvent(std::string_view key) {
  const char* dungeonKey = AnalyticsHelper::GetDungeonKey(Shared<RuntimeData>::Get().CurrentDungeonType);
  // A key of `3_2` gives the dungeon's own key followed by `_3_2`.
  Shared<GameAnalyticsService>::Get().SendEvent(fmt::format("{}_{}", dungeonKey, key));
}

}  // namespace game
