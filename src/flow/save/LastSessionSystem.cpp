/*
 * Adds each frame's unscaled time to the saved total and sends an analytics event when the total
 * passes a milestone. The total lives in SaveData, so counting goes on across launches, and Init
 * works out from it which milestones are already behind.
 */
#include "flow/save/LastSessionSystem.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "flow/save/SaveData.h"
#include "sdk/analytics/GameAnalyticsService.h"

namespace game {
namespace {

// Must stay in ascending order for the binary search in Init. Whole minutes keep the reported
// number exact.
constexpr std::array TotalSeconds{60,  120, 180, 240,  300,  360,  420,  480,
                                  540, 600, 900, 1200, 1800, 2400, 3600, 7200};

}  // namespace

void LastSessionSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  const double played = Shared<SaveData>::Get().TotalPlayTime;
  // Finds the first milestone above the total. Both 120 and 130 seconds give index 2, the 180
  // mark, so the 120 mark is not sent again. Past 7200 the index equals the array size.
  totalSecondsIndex = std::ranges::upper_bound(TotalSeconds, played) - TotalSeconds.begin();
}

void LastSessionSystem::Run(EcsSystems&) {
  double& played = Shared<SaveData>::Get().TotalPlayTime;
  played += UnscaledFrameTime();
  // The size test comes first, as it keeps the index inside the array once all milestones are
  // done.
  if (totalSecondsIndex == TotalSeconds.size() || played < TotalSeconds[totalSecondsIndex]) return;

  // Moves on by one, so at most one milestone is reported per frame. 900 seconds are reported as
  // 15.
  const int minutes = TotalSeconds[totalSecondsIndex++] / 60;
  Shared<GameAnalyticsService>::Get().SendEvent(fmt::format("{}_{}", AnalyticKeys::TimeSpend, minutes));
  LogInfo("<color=red> TIMESPEND</color>: {}", minutes);
}

void LastSessionSystem::Suspend() {
  std::optional<DateTime>& stopped = Shared<SaveData>::Get().LastSessionTimeUtc;
  // An earlier moment that is still stored is kept, so repeated suspends do not move it.
  if (!stopped) stopped = UtcNow();
}

}  // namespace game
