/*
 * Collects events and ad revenue in two queues and fans each item out to the providers. Init
 * starts the providers; IsInitialized must then be called until it returns true, because the
 * Handle methods read only the flag that it sets. After that, HandleEvents and
 * HandleAdRevenueEvents empty their queues through Drain, and ForEachProvider leaves out providers
 * that have failed.
 */
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"

#include <algorithm>

#include "core/Shared.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "outside/analytics/LocalAnalytics.h"
#include "sdk/analytics/AdjustProvider.h"
#include "sdk/analytics/AppmetricaAnalyticsProvider.h"
#include "sdk/analytics/FacebookProvider.h"
#include "sdk/analytics/FirebaseAnalyticsProvider.h"

namespace game {
namespace {

template <class Provider, class Service>
std::unique_ptr<Provider> MakeProvider() {
  return std::make_unique<Provider>(std::make_unique<Service>());
}

}  // namespace

VelkaroAnalyticsWrapper& VelkaroAnalyticsWrapper::Instance() {
  // A wrapper registered beforehand wins, so other providers can be put in place before the first
  // use.
  if (auto* instance = Shared<VelkaroAnalyticsWrapper>::Find()) return *instance;
  Providers providers;
  providers.push_back(MakeProvider<FirebaseAnalyticsProvider, outside::LocalEventAnalytics>());
  providers.push_back(MakeProvider<AppmetricaAnalyticsProvider, outside::LocalUsageMetrics>());
  providers.push_back(MakeProvider<FacebookProvider, outside::LocalLaunchCounter>());
  providers.push_back(MakeProvider<AdjustProvider, outside::LocalAttribution>());
  return Shared<VelkaroAnalyticsWrapper>::Emplace(std::move(providers));
}

void VelkaroAnalyticsWrapper::Init(VelkaroSdkSettings& settings) {
  ForEachProvider([&settings](IVelkaroAnalyticsService& provider) {
    // The callback may run long after Init returns and holds settings by reference, so the
    // settings must outlive it. The provider's reference holds because the wrapper owns it through
    // a pointer.
    provider.Initialize(settings, [&provider, &settings] {
      LogInfo("{} is finished", TypeName(typeid(provider)));
      provider.SetConsent(settings);
    });
  });
}

bool VelkaroAnalyticsWrapper::IsInitialized() {
  const auto isSettled = [](const auto& provider) {
    // Failure counts as settled, or one broken provider would hold back the events of the others
    // for good.
    return provider->isInitialized() || provider->HasFailed();
  };
  // Once true, the providers are not asked again. An empty provider list is ready at once.
  initialized = initialized || std::ranges::all_of(analyticsServices, isSettled);
  return initialized;
}

void VelkaroAnalyticsWrapper::TrackEvent(std::string eventName, EventValues values) {
  // The queue owns its copies, so the caller's values may go away before delivery.
  eventQueue.push({std::move(eventName), std::move(values)});
}

void VelkaroAnalyticsWrapper::TrackAdRevenue(double value, std::string currency, VelkaroAdFormat adFormat,
                                             std::string adSource) {
  adRevenueEventQueue.push({value, std::move(currency), adFormat, std::move(adSource)});
}

template <class Item, class Deliver>
void VelkaroAnalyticsWrapper::Drain(std::queue<Item>& queue, std::string_view itemName, Deliver deliver) {
  try {
    while (initialized && !queue.empty()) {
      const Item item = std::move(queue.front());
      // Removed before delivery, so an item that throws is not tried again on each call. With
      // three queued and the second throwing, the first is delivered, the second is lost and the
      // third waits for the next call.
      queue.pop();
      deliver(item);
    }
  } catch (const std::exception& error) {
    LogError("[Velkaro] Error on sending {} to analytics...", itemName);
    LogError("[Velkaro] {}", error.what());
  }
}

void VelkaroAnalyticsWrapper::HandleEvents() {
  Drain(eventQueue, "event", [this](const EventModel& event) {
    LogInfo("[Velkaro] Sending event {} to analytics...", event.EventName);
    ForEachProvider([&](auto& provider) { provider.TrackEvent(event.EventName, event.Values); });
  });
}

void VelkaroAnalyticsWrapper::HandleAdRevenueEvents() {
  Drain(adRevenueEventQueue, "ad revenue event", [this](const AdRevenueEventModel& ad) {
    LogInfo("[Velkaro] Sending ad revenue event to analytics...");
    ForEachProvider(
        [&](auto& provider) { provider.TrackAdRevenue(ad.Value, ad.Currency, ad.AdFormat, ad.AdSource); });
  });
}

// The pointer names the interface's method, but the call is virtual and reaches each provider's
// override.
void VelkaroAnalyticsWrapper::PauseSession() { ForEachProvider(&IVelkaroAnalyticsService::PauseSession); }

void VelkaroAnalyticsWrapper::ResumeSession() { ForEachProvider(&IVelkaroAnalyticsService::ResumeSession); }

IVelkaroAnalyticsService* VelkaroAnalyticsWrapper::FindProvider(const std::type_info& type) const {
  for (const auto& provider : analyticsServices) {
    IVelkaroAnalyticsService& candidate = *provider;
    // Compares the object's real type, so a derived class does not match its base. This exact
    // match is what makes the static_cast in GetAnalyticsProvider valid.
    if (typeid(candidate) == type) return &candidate;
  }
  return nullptr;
}

void VelkaroAnalyticsWrapper::ForEachProvider(
    const std::function<void(IVelkaroAnalyticsService&)>& action) const {
  for (const auto& provider : analyticsServices) {
    // Asked on every pass, so a provider that fails later is left out from then on.
    if (!provider->HasFailed()) action(*provider);
  }
}

}  // namespace game
