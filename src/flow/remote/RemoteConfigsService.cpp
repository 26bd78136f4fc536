/*
 * Loads the remotely tunable values over the defaults stored in the scene. SetupDefaults fills the
 * live values, InitAsync starts the fetch, and a successful fetch replaces those live values that
 * have a remote key, then logs them and reports them to analytics. SetupDefaults has to come
 * first, because the live values are also what gets registered as the remote defaults. The getters
 * can be read at any point and give the defaults until the fetch has succeeded.
 */
#include "flow/remote/RemoteConfigsService.h"

#include <climits>

#include "engine/base/Log.h"
#include "flow/remote/RemoteConfigsKeys.h"
#include "sdk/analytics/AnalyticKeys.h"
#include "sdk/analytics/AppmetricaAnalyticsProvider.h"
#include "sdk/analytics/FirebaseAnalyticsProvider.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"

namespace game {

namespace Keys = RemoteConfigsKeys;
using outside::FetchFailureReason;
using outside::FetchStatus;

void RemoteConfigsService::SetupDefaults() {
  // Replaces the whole struct. A field not named here falls back to its initializer in LiveValues,
  // so IsOfflineRewardEnabled becomes true.
  live = {.IsInterstitialEnabled = isInterstitialEnabled,
          .FirstInterstitialShowDelay = firstInterstitialShowDefault,
          .InterstitialShowDelay = interstitialShowDelayDefault,
          .BannerStart = bannerStart,
          .DailyQuestsCount = dailyQuestsCount,
          .EnergyBoosterCount = energyBoosterCount,
          .EnergyBoosterCooldownMinutes = energyBoosterCooldownMinutes};
}

Task RemoteConfigsService::InitAsync(std::unique_ptr<outside::RemoteConfig> remote) {
  // Stored before the routine starts, since Fetch works through this member.
  service = std::move(remote);
  Task whole;
  StartRoutine(Fetch(whole));
  // The caller holds the same task that Fetch ends, and can wait on it.
  return whole;
}

// Serves two purposes depending on when it is called: before the fetch it gives the defaults to
// register, after it the fetched values to report. DailyQuestsCount is missing because it has no
// remote key. A new remote value needs an entry here and a line in FillValuesFromRemote.
outside::RemoteConfig::Values RemoteConfigsService::ValuesByKey() const {
  return {{Keys::IsInterstitialEnabledKey, live.IsInterstitialEnabled},
          {Keys::FirstInterstitialShowDelayKey, live.FirstInterstitialShowDelay},
          {Keys::InterstitialShowDelayKey, live.InterstitialShowDelay},
          {Keys::BannerStart, live.BannerStart},
          {Keys::EnergyBoosterCountKey, live.EnergyBoosterCount},
          {Keys::EnergyBoosterCooldownKey, live.EnergyBoosterCooldownMinutes}};
}

Routine RemoteConfigsService::Fetch(Task whole) {
  const auto* provider =
      VelkaroAnalyticsWrapper::Instance().GetAnalyticsProvider<FirebaseAnalyticsProvider>();
  while (provider && !provider->isInitialized()) co_await NextFrame();

  LogInfo("[Remote Config] Settings default data");
  const Task setting = service->SetDefaults(ValuesByKey());
  // The lambda may capture the local task by reference, because locals of a coroutine live on
  // while it is suspended.
  co_await Until([&] { return setting.IsCompleted(); });
  // Without registered defaults nothing is fetched, the live values stay as they are, and the
  // caller sees a failed task.
  if (setting.Status() != TaskStatus::Succeeded) co_return whole.End(TaskStatus::Failed);
  LogInfo("[Remote Config] Default data set");

  LogInfo("[Remote Config] Fetching and activating data...");
  const Task fetch = service->FetchAndActivate();
  co_await Until([&] { return fetch.IsCompleted(); });
  OnFetchAndActivateComplete(fetch);
  // Success here means that the outcome was handled. A canceled, failed or throttled fetch ends
  // the task the same way, with the defaults still live.
  whole.End(TaskStatus::Succeeded);
}

// The state of the task is judged before the fetch info, so the info matters only when the task
// itself neither failed nor was canceled. Only the success branch changes values; the others just
// log.
void RemoteConfigsService::OnFetchAndActivateComplete(const Task& fetch) {
  const outside::FetchInfo info = service->LastFetch();
  const bool hasFailed = info.Status == FetchStatus::Failure;
  if (fetch.Status() == TaskStatus::Canceled) {
    LogInfo("[Remote Config] Fetch and activate canceled.");
  } else if (fetch.Status() == TaskStatus::Failed) {
    LogInfo("[Remote Config] Fetch and activate encountered an error.");
  } else if (info.Status == FetchStatus::Success) {
    LogInfo("[Remote Config] Fetch and activate completed successfully!");
    // Must precede LogValues and SendEvents, which both read the live values.
    FillValuesFromRemote();
    LogInfo("[Remote Config] Data set and ready. Last fetch time {}.", info.FetchTime.ToString());
    LogValues();
    SendEvents();
  } else if (hasFailed && info.FailureReason == FetchFailureReason::Throttled) {
    LogInfo("[Remote Config] Fetch throttled until {}", info.ThrottledEndTime.ToString());
  } else if (hasFailed && info.FailureReason == FetchFailureReason::Error) {
    LogInfo("[Remote Config] Fetch failed for unknown reason");
  } else if (info.Status == FetchStatus::Pending) {
    LogInfo("[Remote Config] Latest Fetch call still pending.");
  }
}

void RemoteConfigsService::FillValuesFromRemote() {
  const auto number = [this](const char* key) {
    // The remote number has 64 bits. Clamping turns 3000000000 into 2147483647, where a plain cast
    // would give -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(service->GetInteger(key), INT_MIN, INT_MAX));
  };
  live.IsInterstitialEnabled = service->GetBool(Keys::IsInterstitialEnabledKey);
  live.FirstInterstitialShowDelay = number(Keys::FirstInterstitialShowDelayKey);
  live.InterstitialShowDelay = number(Keys::InterstitialShowDelayKey);
  live.BannerStart = number(Keys::BannerStart);
  live.EnergyBoosterCount = number(Keys::EnergyBoosterCountKey);
  live.EnergyBoosterCooldownMinutes = number(Keys::EnergyBoosterCooldownKey);
}

// Sends one event per remote key, named after the key and carrying the value now in use. Nothing
// is sent or queued if the provider is missing or not yet initialized.
void RemoteConfigsService::SendEvents() const {
  auto* metrics = VelkaroAnalyticsWrapper::Instance().GetAnalyticsProvider<AppmetricaAnalyticsProvider>();
  if (!metrics || !metrics->isInitialized()) return;
  for (const auto& [key, value] : ValuesByKey()) {
    // The value is a variant, so the visitor turns whichever type it holds into JSON.
    metrics->TrackEvent(key, {{Params::Value, std::visit([](auto plain) { return Json(plain); }, value)}});
  }
}

void RemoteConfigsService::LogValues() const {
  LogInfo(" -FirstInterstitialShowDelay: {}", live.FirstInterstitialShowDelay);
  LogInfo(" -InterstitialShowDelay: {}", live.InterstitialShowDelay);
  LogInfo(" -BannerStart: {}", live.BannerStart);
  LogInfo(" -EnergyBoosterCount: {}", live.EnergyBoosterCount);
  LogInfo(" -EnergyBoosterCooldownMinutes: {}", live.EnergyBoosterCooldownMinutes);
}

}  // namespace game
