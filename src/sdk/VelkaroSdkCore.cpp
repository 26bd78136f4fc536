/*
 * Boots the publisher's layer from one root object and keeps its analytics running. Creation loads
 * the settings, registers the core and the ad mediation, and builds the consent service. The first
 * frame then prepares the player's id and attribution callback, and starts a routine that waits
 * for consent before it starts analytics. Frame and pause callbacks forward to the shared
 * analytics wrapper.
 */
#include "sdk/VelkaroSdkCore.h"

#include <stdexcept>

#include "core/Shared.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "outside/ads/AdMediation.h"
#include "sdk/analytics/VelkaroAnalyticsWrapper.h"
#include "sdk/consent/ConsentFlow.h"
#include "sdk/settings/VelkaroSdkSettings.h"

namespace game {
namespace {

constexpr const char* UserIdKey = "velkaro_internal_user_id";

// Fills a version 4 UUID pattern: each x becomes a random hex digit, the 4 stays, and the y
// becomes 8, 9, a or b, the variant digits. No hex digit is a y, so the second test cannot replace
// a digit that the first has just written.
std::string NewGuid() {
  const Platform& platform = Platform::Get();
  RandomStream random(platform.RandomSeed() ^ platform.WallClock().time_since_epoch().count());
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[random.Range(0, 16)];
    if (digit == 'y') digit = "89ab"[random.Range(0, 4)];
  }
  return guid;
}

void ReportAttribution(const std::string& network, const std::string& campaign, const std::string& creative) {
  VelkaroSdkSettings::LogAttribution(network, campaign, creative);
  VelkaroAnalyticsWrapper::Instance().TrackEvent(
      "attribution_info", {{"network", network}, {"campaign", campaign}, {"creative", creative}});
}

}  // namespace

bool VelkaroSdkCore::Initialized() {
  const VelkaroSdkCore* core = Shared<VelkaroSdkCore>::Find();
  return core && core->isInitialized;
}

// Needs a registered core. `OnCreate` registers it only after the settings have loaded, so the
// pointer is set by then.
VelkaroSdkSettings& VelkaroSdkCore::VelkaroSdkSettings() {
  return *Shared<VelkaroSdkCore>::Get().velkaroSdkSettings;
}

void VelkaroSdkCore::OnCreate() {
  if (Object().Parent()) throw std::logic_error("[Velkaro SDK] Velkaro prefab must be at the Root level.");
  velkaroSdkSettings = game::VelkaroSdkSettings::Load();
  if (!velkaroSdkSettings) throw std::runtime_error("[Velkaro SDK] Cannot find Velkaro settings file.");
  // A second core destroys its object here, before `consentService` is built. The empty optional
  // is what makes `OnFirstFrame` skip the setup for it.
  if (Shared<VelkaroSdkCore>::Has()) return Object().Destroy();

  consentService.emplace(*consentForm, *termsDialog, velkaroSdkSettings->termsOfServiceLink,
                         velkaroSdkSettings->privacyPolicyLink);
  Shared<VelkaroSdkCore>::Set(this);
  Shared<outside::AdMediation>::Set(adMediation);
}

void VelkaroSdkCore::OnFirstFrame() {
  if (!consentService) return;
  SetUpPlayer();
  StartRoutine(Load());
}

void VelkaroSdkCore::SetUpPlayer() {
  Preferences& preferences = Preferences::Get();
  // The id is made once and stored, so later runs read back the same one.
  if (preferences.GetString(UserIdKey).empty()) preferences.SetString(UserIdKey, NewGuid());
  velkaroSdkSettings->playerSettings.value().UserId = preferences.GetString(UserIdKey);
  velkaroSdkSettings->onAttributionChanged = ReportAttribution;
}

Routine VelkaroSdkCore::Load() {
  LogInfo("[Consent] HasValue {}", velkaroSdkSettings->CmpConsent.has_value());
  LogInfo("[Consent] Value {}", velkaroSdkSettings->CmpConsent.value_or(false));
  // The routine is suspended here until consent has been collected, so analytics start with its
  // outcome and `Initialized` stays false meanwhile.
  co_await CollectConsent(*consentService, *velkaroSdkSettings);
  VelkaroAnalyticsWrapper::Instance().Init(*velkaroSdkSettings);
  isInitialized = true;
}

void VelkaroSdkCore::OnFrame() {
  auto& analytics = VelkaroAnalyticsWrapper::Instance();
  if (!analytics.IsInitialized()) return;
  analytics.HandleEvents();
  analytics.HandleAdRevenueEvents();
}

void VelkaroSdkCore::OnAppPause(bool isPaused) {
  // Only a change of status gets through. The stored status starts as false, so a first call with
  // false does not resume a session that was never paused.
  if (std::exchange(actualPauseStatus, isPaused) == isPaused) return;
  auto& analytics = VelkaroAnalyticsWrapper::Instance();
  isPaused ? analytics.PauseSession() : analytics.ResumeSession();
}

}  // namespace game
