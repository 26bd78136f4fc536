/*
 * Declares the scene component behind the game's analytics calls, which owns the design analytics
 * and reaches the wrapper through its shared instance.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "sdk/analytics/IAnalyticsService.h"

namespace game {

/// Sends each event into the publisher's fan-out and to the designers' service. Sending never waits.
class GameAnalyticsService final : public Component, public IAnalyticsService {
 public:
  GameAnalyticsService();

  void Init();

  // Takes the same path as an event with values, so both forms reach both services.
  void SendEvent(const std::string& eventName) override { SendEvent(eventName, EmptyParams); }
  void SendEvent(const std::string& eventName, const EventValues& customValues) override;
  // Not part of IAnalyticsService, so callers need this class itself.
  void SendProgressionEvent(const std::string& eventName, const EventValues& customValues,
                            ProgressionStatus progressionStatus);

  static outside::ProgressionStatus GetGameAnalyticsProgressionStatus(ProgressionStatus status);

 private:
  const EventValues EmptyParams;
  std::unique_ptr<outside::DesignAnalytics> designAnalytics;
};

}  // namespace game
