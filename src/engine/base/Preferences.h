#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Module.h"

namespace engine {

/// Small values that outlast the run. Every change is written at once. A key that is absent, or holds a value
/// of the other type, reads as the fallback.
class Preferences final : public Module<Preferences> {
 public:
  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const { return values.Find(key) != nullptr; }
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

 private:
  void Set(std::string_view key, Json value);
  void Save() const;

  std::filesystem::path file;
  Json values = Json::Object{};
};

}  // namespace engine
