/*
 * Starts the attribution service and sends it events by token instead of by name. Initialize fills
 * the token map, starts the service and then calls onEnd, through which the analytics wrapper
 * calls SetConsent; the service is thus running when the consent arrives. TrackEvent later looks
 * names up in that map.
 */
#include "sdk/analytics/AdjustProvider.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "sdk/settings/VelkaroSdkSettings.h"

namespace game {

void AdjustProvider::Initialize(VelkaroSdkSettings& settings, std::function<void()> onEnd) {
  try {
    ReadEventTokens(settings.adjustSettings.value().androidEventTokensJson);
    Start(settings);
    onEnd();
    // Set only after onEnd returns. An exception from the tokens, the start or onEnd itself leads
    // to hasFailed instead.
    initialized = true;
    LogInfo("[Velkaro SDK] Adjust is initialized");
  } catch (const std::exception& error) {
    hasFailed = true;
    LogError("[Velkaro SDK] Adjust is NOT initialized. Exception: {}", error.what());
  }
}

void AdjustProvider::ReadEventTokens(std::string_view text) {
  // Blank text is allowed: the map stays empty and TrackEvent only logs a warning for each event.
  if (Trim(text).empty()) return;
  const Json tokens = Json::Parse(text, "androidEventTokensJson");
  for (const auto& [eventName, token] : tokens.Members()) eventsTokens.Set(eventName, token.AsString());
}

void AdjustProvider::Start(const VelkaroSdkSettings& settings) {
  // Reads adjustSettings without a check, as Initialize has already gone through value() on it.
  service->Start({.AppToken = settings.adjustSettings->androidAppToken,
                  .Environment = settings.adjustSettings->environment,
                  .SuppressesLogs = true,
                  .TracksPreinstall = true,
                  .ExternalDeviceId = settings.playerSettings.value().UserId,
                  .OnAttributionChanged = settings.onAttributionChanged});
}

void AdjustProvider::TrackEvent(const std::string& eventName, const EventValues&) {
  // With the tokens {"win": "t1"}, the event "win" is sent as "t1", while "fail" is dropped with a
  // warning. The event's values are not sent in either case.
  const std::string* token = eventsTokens.Find(eventName);
  if (!token) return LogWarning("[Velkaro] Cannot get token for {} event. Adjust", eventName);
  try {
    service->TrackEvent(*token);
  } catch (const std::exception&) {
    LogError("[Velkaro] Cannot send event {} to Adjust", eventName);
  }
}

void AdjustProvider::SetConsent(const VelkaroSdkSettings& settings) {
  const auto digit = [](bool isOn) { return isOn ? "1" : "0"; };
  // The flags travel as text: a player inside the region who refuses personalisation gives eea "1"
  // and ad_personalization "0".
  const EventValues options{{"eea", digit(settings.Eeu)},
                            {"ad_personalization", digit(settings.GetAdPersonalizationConsent())},
                            {"ad_user_data", digit(settings.GetAdUserDataConsent())}};
  service->TrackThirdPartySharing("google_dma", options);
  for (const auto& [option, value] : options) {
    LogInfo("[Velkaro SDK] Adjust trackThirdPartySharing {} = {}", option, value.AsString());
  }
}

}  // namespace game
