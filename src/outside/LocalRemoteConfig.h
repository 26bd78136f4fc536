#pragma once

#include <filesystem>

#include "engine/base/Json.h"
#include "outside/RemoteConfig.h"

namespace outside {

/// Fetches from a file that holds one JSON object of keys and values. The file stands for the network:
/// without it, the fetch fails as it does offline; with a broken one, it ends in an error.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(std::filesystem::path file) : file(std::move(file)) {}

  engine::Task SetDefaults(Values values) override;
  engine::Task FetchAndActivate() override;
  FetchInfo LastFetch() const override { return lastFetch; }
  bool GetBool(const std::string& key) const override;
  std::int64_t GetInteger(const std::string& key) const override;

 private:
  std::filesystem::path file;
  Values defaults;
  engine::Json activated = engine::Json::Object{};
  FetchInfo lastFetch;
  engine::Scope lifetime;
};

}  // namespace outside
