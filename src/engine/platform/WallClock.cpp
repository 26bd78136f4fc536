/*
 * Reads the platform's clock anew on each call, so headless runs get virtual time.
 */
#include "engine/platform/WallClock.h"

#include "engine/platform/Platform.h"

namespace engine {

DateTime UtcNow() { return DateTime(Platform::Get().WallClock()); }
DateTime LocalNow() { return UtcNow().ToLocalTime(); }

}  // namespace engine
