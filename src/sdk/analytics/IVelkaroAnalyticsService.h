#pragma once

#include <functional>
#include <string>

#include "outside/analytics/AnalyticsServices.h"
#include "sdk/settings/VelkaroAdFormat.h"

namespace game {

using outside::EventValues;
struct VelkaroSdkSettings;

/// Talks to one outside analytics service. What that service has no use for is left as it is here.
class IVelkaroAnalyticsService {
 public:
  virtual ~IVelkaroAnalyticsService() = default;

  virtual void Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) = 0;
  virtual bool isInitialized() const = 0;
  /// True when it will never be initialised, so that nobody should wait for it.
  virtual bool HasFailed() const { return false; }

  virtual void TrackEvent(const std::string& /*eventName*/, const EventValues&) {}
  virtual void TrackAdRevenue(double /*value*/, const std::string& /*currency*/, VelkaroAdFormat,
                              const std::string& /*adSource*/) {}
  virtual void SetConsent(const VelkaroSdkSettings&) {}
  virtual void PauseSession() {}
  virtual void ResumeSession() {}
};

}  // namespace game
