/*
 * Holds the values as a JSON object in memory, loaded once at construction and written out whole
 * after each change. Errors while reading or writing are logged, not thrown, and the program
 * carries on with what is in memory.
 */
#include "engine/base/Preferences.h"

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
  try {
    // `this->file` is needed because the parameter of the same name has been moved from. If
    // reading throws, `values` remains the empty object it began as.
    if (std::filesystem::exists(this->file)) values = Json::ParseFile(this->file).Members();
  } catch (const std::exception& error) {
    LogError("Can't read preferences file. {}", error.what());
    SetFileAside(this->file);
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json* value = values.Find(key);
  // A stored 3000000000 is an integer but does not fit an `int`, so it reads as the fallback
  // instead of being cut down.
  const bool isInt = value && value->IsInteger() && std::in_range<int>(value->AsInteger());
  return isInt ? static_cast<int>(value->AsInteger()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Json* value = values.Find(key);
  return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
  values.Set(key, std::move(value));
  Save();
}

void Preferences::Save() const {
  try {
    WriteFileWhole(file, values.ToString());
  } catch (const std::exception& error) {
    LogError("Can't write preferences file. {}", error.what());
  }
}

}  // namespace engine
