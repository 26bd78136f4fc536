#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Tasks.h"

namespace outside {

enum class FetchStatus { None, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
  FetchStatus Status{};
  FetchFailureReason FailureReason{};
  engine::DateTime FetchTime;
  engine::DateTime ThrottledEndTime;
};

/// A service through which values are tuned without a new build.
class RemoteConfig {
 public:
  using Values = engine::OrderedMap<std::string, std::variant<bool, std::int64_t>>;

  virtual ~RemoteConfig() = default;

  virtual engine::Task SetDefaults(Values defaults) = 0;
  virtual engine::Task FetchAndActivate() = 0;
  virtual FetchInfo LastFetch() const = 0;

  /// The activated value, or the key's default when it has none of that type.
  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::int64_t GetInteger(const std::string& key) const = 0;
};

}  // namespace outside
