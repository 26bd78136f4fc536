#pragma once

#include <string>

#include "sdk/analytics/AnalyticKeys.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace game {

enum class DungeonType;

namespace AnalyticsHelper {

/// Sends through the registered `GameAnalyticsService`, under the key as it stands.
void SendEventWithLevelIndex(const std::string& eventKey, const EventValues& customValues = {});

/// What the names of a dungeon's events begin with.
const char* GetDungeonKey(DungeonType dungeonType);

}  // namespace AnalyticsHelper
}  // namespace game
