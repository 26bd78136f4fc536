/*
 * Declares the provider that only counts launches; events and revenue fall through to the
 * interface's empty methods.
 */
#pragma once

#include <memory>

#include "sdk/analytics/IVelkaroAnalyticsService.h"

namespace game {

/// Reports the launch and nothing else.
class FacebookProvider final : public IVelkaroAnalyticsService {
 public:
  explicit FacebookProvider(std::unique_ptr<outside::LaunchCounter> service) : service(std::move(service)) {}

  /// Never calls `onEnd`.
  void Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) override;
  // Asks the service each time instead of keeping a flag, so a service that was started earlier
  // counts at once.
  bool isInitialized() const override { return service->IsInitialized(); }
  bool HasFailed() const override { return hasFailed; }

 private:
  bool hasFailed = false;
  std::unique_ptr<outside::LaunchCounter> service;
};

}  // namespace game
