#pragma once

#include <memory>
#include <queue>
#include <typeinfo>
#include <vector>

#include "sdk/analytics/IVelkaroAnalyticsService.h"

namespace game {

/// Takes events at any time and hands them to every provider, in order, once all are ready. A provider that
/// has failed is passed over.
class VelkaroAnalyticsWrapper {
 public:
  using Providers = std::vector<std::unique_ptr<IVelkaroAnalyticsService>>;

  explicit VelkaroAnalyticsWrapper(Providers providers) : analyticsServices(std::move(providers)) {}
  /// The registered wrapper; the first use makes one with the four providers over the local services.
  static VelkaroAnalyticsWrapper& Instance();

  void Init(VelkaroSdkSettings& settings);
  /// Never goes back to false.
  bool IsInitialized();

  void TrackEvent(std::string eventName, EventValues values);
  void TrackAdRevenue(double value, std::string currency, VelkaroAdFormat adFormat, std::string adSource);

  /// Each empties one queue. An exception costs the item at hand and leaves the rest for the next call.
  void HandleEvents();
  void HandleAdRevenueEvents();

  void PauseSession();
  void ResumeSession();

  /// The first provider of exactly that type, or null.
  template <class T>
  T* GetAnalyticsProvider() const {
    return static_cast<T*>(FindProvider(typeid(T)));
  }

 private:
  struct EventModel {
    std::string EventName;
    EventValues Values;
  };
  struct AdRevenueEventModel {
    double Value = 0;
    std::string Currency;
    VelkaroAdFormat AdFormat{};
    std::string AdSource;
  };

  IVelkaroAnalyticsService* FindProvider(const std::type_info& type) const;
  void ForEachProvider(const std::function<void(IVelkaroAnalyticsService&)>& action) const;
  template <class Item, class Deliver>
  void Drain(std::queue<Item>& queue, std::string_view itemName, Deliver deliver);

  Providers analyticsServices;
  std::queue<EventModel> eventQueue;
  std::queue<AdRevenueEventModel> adRevenueEventQueue;
  bool initialized = false;
};

}  // namespace game
