/*
 * Fetches in two steps: the first reads the file, the second replaces the activated values and
 * records the outcome. The getters look there first and fall back to the defaults.
 */
#include "outside/LocalRemoteConfig.h"

#include <optional>

#include "engine/platform/WallClock.h"

namespace outside {

using engine::Json;
using engine::Task;

Task LocalRemoteConfig::SetDefaults(Values values) {
  defaults = std::move(values);
  return Task(engine::TaskStatus::Succeeded);
}

Task LocalRemoteConfig::FetchAndActivate() {
  lastFetch.Status = FetchStatus::Pending;
  // Shared by both steps. It stays empty when the file is missing, which tells a failure from an
  // empty object.
  auto fetched = std::make_shared<std::optional<Json::Object>>();
  // Captures a copy of the path instead of `this`, so the read touches no member.
  const auto fetch = [file = file, fetched] {
    if (std::filesystem::exists(file)) *fetched = Json::ParseFile(file).Members();
  };
  return engine::Tasks::Get().Start(lifetime, fetch, [this, fetched] {
    if (!*fetched) {
      lastFetch = {.Status = FetchStatus::Failure, .FailureReason = FetchFailureReason::Error};
      return;
    }
    activated = std::move(**fetched);
    lastFetch = {.Status = FetchStatus::Success, .FetchTime = engine::UtcNow()};
  });
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
  const Json* value = activated.Find(key);
  // A number or text under this key gives way to the default, which must itself be a bool, or
  // `std::get` throws.
  return value && value->IsBool() ? value->AsBool() : std::get<bool>(defaults[key]);
}

std::int64_t LocalRemoteConfig::GetInteger(const std::string& key) const {
  const Json* value = activated.Find(key);
  return value && value->IsInteger() ? value->AsInteger() : std::get<std::int64_t>(defaults[key]);
}

}  // namespace outside
