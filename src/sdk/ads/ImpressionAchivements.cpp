/*
 * Turns shown ads into revenue analytics. Both kinds of impression from `AdsManager` go into one
 * queue, which `OnFrame` reports in order of arrival and then empties.
 */
#include "sdk/ads/ImpressionAchivements.h"

#include "core/Shared.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"

namespace game {
namespace {

constexpr const char* Currency = "USD";

// One impression yields a revenue record and two events that carry the same amount, so adding them
// together would count the ad three times.
void Report(const ImpressionData& impression) {
  auto& analytics = VelkaroAnalyticsWrapper::Instance();
  analytics.TrackAdRevenue(impression.Revenue, Currency, impression.AdFormat, impression.NetworkName);
  analytics.TrackEvent("total_revenue", {{"value", impression.Revenue}, {"currency", Currency}});
  analytics.TrackEvent("ad_impression_mediation", {{"ad_platform", "iron source"},
                                                   {"ad_source", impression.NetworkName},
                                                   {"ad_unit_name", impression.AdUnitIdentifier},
                                                   {"ad_format", ToString(impression.AdFormat)},
                                                   {"currency", Currency},
                                                   {"value", impression.Revenue}});
}

}  // namespace

void ImpressionAchivements::OnCreate() {
  if (!Shared<ImpressionAchivements>::Has()) Shared<ImpressionAchivements>::Set(this);
  // Stores a copy, because the reference is only sure to be valid during the event and the report
  // comes later.
  const auto enqueue = [this](const ImpressionData& impression) { impressionsQueue.push_back(impression); };
  // `Instance` creates the manager if needed, and these events are its own, so subscribing works
  // before the adapter exists.
  AdsManager::Instance().OnRewardShownEvent.Subscribe(*this, enqueue);
  AdsManager::Instance().OnInterstitialShownEvent.Subscribe(*this, enqueue);
}

void ImpressionAchivements::OnFrame() {
  for (const ImpressionData& impression : impressionsQueue) Report(impression);
  impressionsQueue.clear();
}

}  // namespace game
