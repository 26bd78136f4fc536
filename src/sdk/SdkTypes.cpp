#include "sdk/SdkTypes.h"

#include "engine/scene/Loading.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game {

void RegisterSdkTypes(TypeRegistry& types) { types.Add<GameAnalyticsService>(); }

}  // namespace game
