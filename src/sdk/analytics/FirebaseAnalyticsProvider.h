#pragma once

#include <atomic>
#include <memory>

#include "sdk/analytics/IVelkaroAnalyticsService.h"

namespace game {

class FirebaseAnalyticsProvider final : public IVelkaroAnalyticsService {
 public:
  explicit FirebaseAnalyticsProvider(std::unique_ptr<outside::EventAnalytics> service)
      : service(std::move(service)) {}

  /// `onEnd` may be called on a worker thread. A failed dependency check still counts as initialised.
  void Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) override;
  bool isInitialized() const override { return initialized; }
  void TrackEvent(const std::string& eventName, const EventValues& values) override;

 private:
  std::atomic<bool> initialized = false;
  std::unique_ptr<outside::EventAnalytics> service;
};

}  // namespace game
