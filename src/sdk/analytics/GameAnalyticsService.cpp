/*
 * Sends plain events to two places, the analytics wrapper and the design analytics, and
 * progression events to the design analytics alone.
 */
#include "sdk/analytics/GameAnalyticsService.h"

#include "engine/base/Log.h"
#include "engine/platform/Version.h"
#include "outside/analytics/LocalAnalytics.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"

namespace game {

GameAnalyticsService::GameAnalyticsService()
    : designAnalytics(std::make_unique<outside::LocalDesignAnalytics>()) {}

void GameAnalyticsService::Init() { designAnalytics->Initialize(ApplicationVersion()); }

void GameAnalyticsService::SendEvent(const std::string& eventName, const EventValues& customValues) {
  // Only queues the event; the wrapper delivers it when HandleEvents runs and its providers are
  // ready.
  VelkaroAnalyticsWrapper::Instance().TrackEvent(eventName, customValues);
  designAnalytics->NewDesignEvent(eventName, customValues);
}

// The custom values are not passed on.
void GameAnalyticsService::SendProgressionEvent(const std::string& eventName, const EventValues&,
                                                ProgressionStatus progressionStatus) {
  LogInfo("Sending progression event \"{}\"", eventName);
  designAnalytics->NewProgressionEvent(GetGameAnalyticsProgressionStatus(progressionStatus), eventName);
}

outside::ProgressionStatus GameAnalyticsService::GetGameAnalyticsProgressionStatus(ProgressionStatus status) {
  // The enums are matched by number, not by name: Complete is 2 and becomes whatever is 2 outside.
  // A number unknown there becomes Undefined, so renumbering either enum changes what is reported.
  const auto sameNumber = static_cast<outside::ProgressionStatus>(status);
  return IsDefined(sameNumber) ? sameNumber : outside::ProgressionStatus::Undefined;
}

}  // namespace game
