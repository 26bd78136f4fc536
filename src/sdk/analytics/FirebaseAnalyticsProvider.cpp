/*
 * Checks the service's dependencies, then sends events with their values cut down to types it
 * accepts. Errors are logged and go no further.
 */
#include "sdk/analytics/FirebaseAnalyticsProvider.h"

#include "engine/base/Log.h"

namespace game {
namespace {

/// The service takes numbers and texts only.
EventValues ToParameters(const EventValues& values) {
  EventValues parameters;
  for (const auto& [key, value] : values) {
    // A null value costs only its own parameter: {level: 3, place: null} is sent as {level: 3}.
    if (value.IsNull()) {
      LogError("[Velkaro] Cannot add parameter {} to Firebase. Exception: it has no value", key);
    } else {
      // Numbers and texts pass unchanged; anything else is sent as its text form.
      parameters.emplace_back(key, value.IsNumber() || value.IsString() ? value : Json(value.ToString()));
    }
  }
  return parameters;
}

}  // namespace

void FirebaseAnalyticsProvider::Initialize(VelkaroSdkSettings&, std::function<void()> onEnd) {
  service->CheckAndFixDependencies([this, onEnd = std::move(onEnd)](const std::string& problem) {
    if (!problem.empty()) LogError("Could not resolve all Firebase dependencies: {}", problem);
    onEnd();
    // Set last, so a thread that sees true knows that onEnd has finished.
    initialized = true;
  });
}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& eventName, const EventValues& values) {
  LogInfo("[Velkaro] Sending event {} to Firebase...", eventName);
  try {
    service->LogEvent(eventName, ToParameters(values));
  } catch (const std::exception& error) {
    LogError("[Velkaro] Cannot send event {} to Firebase. Exception: {}", eventName, error.what());
  }
}

}  // namespace game
