/*
 * Activates the usage metrics service and forwards events and ad revenue to it. An exception while
 * sending is logged and swallowed here, so the wrapper goes on to the next provider with the same
 * item.
 */
#include "sdk/analytics/AppmetricaAnalyticsProvider.h"

#include "engine/base/Log.h"
#include "sdk/settings/VelkaroSdkSettings.h"

namespace game {

void AppmetricaAnalyticsProvider::Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) {
  const outside::UsageMetrics::Config config{.ApiKey = settings.appmetricaSettings.value().androidKey,
                                             .SessionTimeoutSeconds = SessionTimeoutSeconds,
                                             .SendsStatistics = true,
                                             .UserProfileId = settings.playerSettings.value().UserId};
  // The flag is set inside the callback and after onEnd, so the consent step is over before this
  // provider counts as ready. The callback captures this, so the provider must still exist when it
  // runs.
  service->Activate(config, [this, onEnd = std::move(onEnd)] {
    onEnd();
    initialized = true;
  });
}

void AppmetricaAnalyticsProvider::TrackEvent(const std::string& eventName, const EventValues& values) {
  try {
    service->ReportEvent(eventName, values);
  } catch (const std::exception&) {
    LogError("[Velkaro] Cannot send event {} to Appmetrica", eventName);
  }
}

void AppmetricaAnalyticsProvider::TrackAdRevenue(double value, const std::string& currency,
                                                 VelkaroAdFormat adFormat, const std::string& adSource) {
  try {
    // The service gets a yes or no instead of the format: Interstitial gives true, Reward gives
    // false.
    service->ReportAdRevenue({value, currency, adFormat == VelkaroAdFormat::Interstitial, adSource});
  } catch (const std::exception&) {
    LogError("[Velkaro] Cannot send ad revenue event to Appmetrica");
  }
}

}  // namespace game
