/*
 * Loads the player settings into Shared<SettingsData> at startup and writes them back at shutdown.
 * Init and Shutdown form a pair guarded by isInited: a second Init does nothing, and Shutdown
 * saves only after an Init that succeeded. Reading falls back to defaults for a missing or broken
 * file, but a forbidden file makes Init fail.
 */
#include "flow/save/PlayerSettingsService.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "flow/save/SaveJson.h"

namespace game {
namespace {

SettingsData ReadSettings(const std::filesystem::path& file) {
  try {
    if (!std::filesystem::exists(file)) {
      LogInfo("There is no settings file - creating empty one");
      return {};
    }
    SettingsData settings;
    // A file that holds just a JSON null leaves the defaults untouched.
    if (const Json json = SaveJson::ParseFile(file); !json.IsNull()) SaveJson::Read(json, settings);
    LogInfo("Settings file loaded");
    return settings;
  } catch (const ForbiddenFile& error) {
    // Does not return: the error goes on to the caller, so the file is neither set aside nor
    // replaced by defaults.
    SaveJson::RefuseForbiddenFile(error);
  } catch (const std::exception& error) {
    LogError("Can't read settings file. {}", error.what());
    // Moved out of the way before the defaults are returned, because the next save writes to the
    // same path.
    SetFileAside(file);
    return {};
  }
}

}  // namespace

std::filesystem::path PlayerSettingsService::PathToSettingsFile() {
  return Platform::Get().DataFolder() / "Settings.json";
}

void PlayerSettingsService::Init() {
  if (isInited) return;
  LoadSettings();
  // Set only after loading. If LoadSettings throws, the flag stays false and Shutdown will not
  // write over the file.
  isInited = true;
  LogInfo("Save data service inited successfully");
}

void PlayerSettingsService::LoadSettings() {
  LogInfo("Trying to load settings file");
  Shared<SettingsData>::Emplace(ReadSettings(PathToSettingsFile()));
}

void PlayerSettingsService::SaveSettings() const {
  try {
    WriteFileWhole(PathToSettingsFile(), SaveJson::Write(Shared<SettingsData>::Get()).ToString());
    LogInfo("Settings file written successfully");
  } catch (const std::exception& error) {
    // The error ends here, so a failed write does not interrupt shutdown.
    LogError("Can't write settings file. {}", error.what());
  }
}

void PlayerSettingsService::Shutdown() {
  // The exchange clears the flag while reading it, so a second call saves nothing.
  if (std::exchange(isInited, false)) SaveSettings();
}

}  // namespace game
