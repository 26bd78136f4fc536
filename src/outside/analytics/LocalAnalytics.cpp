/*
 * Turns each report into one journal entry, whose kind says what happened and whose fields hold
 * the details. Callbacks run before the call that takes them returns, so a caller must be ready
 * for them by then.
 */
#include "outside/analytics/LocalAnalytics.h"

namespace outside {

void LocalEventAnalytics::LogEvent(const std::string& name, const EventValues& parameters) {
  // The parameters are nested under "values", so one called "name" or "time" cannot clash with the
  // entry's own fields.
  journal.Append("event", {{"name", name}, {"values", parameters}});
}

void LocalUsageMetrics::Activate(const Config& config, std::function<void()> onActivated) {
  // Of the configuration only the user is written; the API key stays out.
  journal.Append("start", {{"user", config.UserProfileId}});
  onActivated();
}

void LocalUsageMetrics::ReportEvent(const std::string& name, const EventValues& values) {
  journal.Append("event", {{"name", name}, {"values", values}});
}

void LocalUsageMetrics::ReportAdRevenue(const AdRevenue& revenue) {
  journal.Append("ad_revenue", {{"amount", revenue.Amount},
                                {"currency", revenue.Currency},
                                {"type", revenue.IsInterstitial ? "interstitial" : "rewarded"},
                                {"network", revenue.AdNetwork}});
}

void LocalLaunchCounter::Initialize(std::function<void()> onDone) {
  // Set before the callback, so that `IsInitialized` is already true inside it.
  isInitialized = true;
  onDone();
}

void LocalAttribution::Start(const Config& config) {
  // The app token stays out of the entry, and `OnAttributionChanged` is not kept, so it is never
  // called.
  journal.Append(
      "start", {{"device", config.ExternalDeviceId}, {"environment", engine::ToString(config.Environment)}});
}

void LocalAttribution::TrackThirdPartySharing(const std::string& partner, const EventValues& options) {
  journal.Append("sharing", {{"partner", partner}, {"options", options}});
}

void LocalDesignAnalytics::NewDesignEvent(const std::string& name, const EventValues& customFields) {
  journal.Append("event", {{"name", name}, {"values", customFields}});
}

void LocalDesignAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& name) {
  journal.Append("progression", {{"name", name}, {"status", engine::ToString(status)}});
}

}  // namespace outside
