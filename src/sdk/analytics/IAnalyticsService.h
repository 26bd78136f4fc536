#pragma once

#include <string>

#include "core/Prelude.h"
#include "outside/analytics/AnalyticsServices.h"

namespace game {

/// Written as `{{Params::Value, 3}}`.
using outside::EventValues;

// The numbers matter: GameAnalyticsService casts them straight to the outside enum.
NAMED_ENUM(ProgressionStatus, None = 0, Start = 1, Complete = 2, Fail = 3);

struct FirstTapEvent {};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void SendEvent(const std::string& eventName) = 0;
  virtual void SendEvent(const std::string& eventName, const EventValues& customValues) = 0;
};

/// Drops every event.
class TestAnalyticsService final : public IAnalyticsService {
 public:
  // Not in the interface; it matches GameAnalyticsService::Init by name only.
  void Init() {}
  void SendEvent(const std::string&) override {}
  void SendEvent(const std::string&, const EventValues&) override {}
};

}  // namespace game
