/*
 * Declares the attribution provider, which owns its service and keeps the map from event names to
 * tokens.
 */
#pragma once

#include <memory>

#include "sdk/analytics/IVelkaroAnalyticsService.h"

namespace game {

/// Passes on the player's consent, and the events that have a token in the settings.
class AdjustProvider final : public IVelkaroAnalyticsService {
 public:
  explicit AdjustProvider(std::unique_ptr<outside::Attribution> service) : service(std::move(service)) {}

  void Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) override;
  bool isInitialized() const override { return initialized; }
  bool HasFailed() const override { return hasFailed; }
  void TrackEvent(const std::string& eventName, const EventValues& values) override;
  void SetConsent(const VelkaroSdkSettings& settings) override;
  void PauseSession() override { service->Pause(); }
  void ResumeSession() override { service->Resume(); }

 private:
  void ReadEventTokens(std::string_view text);
  void Start(const VelkaroSdkSettings& settings);

  // Event name to token, filled once by Initialize. A name must match the sent event name exactly.
  OrderedMap<std::string, std::string> eventsTokens;
  bool initialized = false;
  // Set when Initialize catches an exception. The wrapper then stops waiting for this provider and
  // passes it over.
  bool hasFailed = false;
  std::unique_ptr<outside::Attribution> service;
};

}  // namespace game
