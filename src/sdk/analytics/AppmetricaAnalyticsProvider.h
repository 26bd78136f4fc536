/*
 * Declares the provider for the usage metrics service, which it owns.
 */
#pragma once

#include <memory>

#include "sdk/analytics/IVelkaroAnalyticsService.h"

namespace game {

// Leaves SetConsent and HasFailed as the interface has them: consent changes are ignored, and it
// never reports a failure.
class AppmetricaAnalyticsProvider final : public IVelkaroAnalyticsService {
 public:
  explicit AppmetricaAnalyticsProvider(std::unique_ptr<outside::UsageMetrics> service)
      : service(std::move(service)) {}

  void Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) override;
  bool isInitialized() const override { return initialized; }
  void TrackEvent(const std::string& eventName, const EventValues& values) override;
  void TrackAdRevenue(double value, const std::string& currency, VelkaroAdFormat adFormat,
                      const std::string& adSource) override;
  void PauseSession() override { service->PauseSession(); }
  void ResumeSession() override { service->ResumeSession(); }

 private:
  // Two minutes, handed to the service on activation.
  static constexpr int SessionTimeoutSeconds = 120;

  // Stays false until the activation callback has run; the wrapper holds back everyone's events
  // until then.
  bool initialized = false;
  std::unique_ptr<outside::UsageMetrics> service;
};

}  // namespace game
