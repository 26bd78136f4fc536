/*
 * Gives game code short calls for sending an event through the shared service and for choosing a
 * dungeon's key.
 */
#include "sdk/analytics/AnalyticsHelper.h"

#include "core/Shared.h"
#include "flow/data/DungeonDifficulty.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game::AnalyticsHelper {

void SendEventWithLevelIndex(const std::string& eventKey, const EventValues& customValues) {
  Shared<GameAnalyticsService>::Get().SendEvent(eventKey, customValues);
}

const char* GetDungeonKey(DungeonType dungeonType) {
  // Any type but Undead falls into "dung_unknown", so a new dungeon type needs its own case here
  // to be told apart.
  return dungeonType == DungeonType::Undead ? "dung_und" : "dung_unknown";
}

}  // namespace game::AnalyticsHelper
