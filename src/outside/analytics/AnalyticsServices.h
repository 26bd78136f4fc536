#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

/// The analytics and attribution services that the game reports to. Any operation may throw.
namespace outside {

/// An event's parameters by name, in order.
using EventValues = engine::Json::Object;

/// Counts named events whose parameters are numbers or texts.
class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;

  /// `onDone` gets an empty text when all is available, and otherwise the status. It may be called on a
  /// worker thread, but never after the service is gone.
  virtual void CheckAndFixDependencies(std::function<void(const std::string& problem)> onDone) = 0;
  virtual void LogEvent(const std::string& name, const EventValues& parameters) = 0;
};

/// Follows sessions, events and ad revenue.
class UsageMetrics {
 public:
  struct Config {
    std::string ApiKey;
    int SessionTimeoutSeconds = 0;
    bool TracksLocation = false;
    bool WritesLogs = false;
    bool HandlesFirstActivationAsUpdate = false;
    bool SendsStatistics = false;
    std::string UserProfileId;
  };
  struct AdRevenue {
    double Amount = 0;
    std::string Currency;
    /// Otherwise the ad was a rewarded one.
    bool IsInterstitial = false;
    std::string AdNetwork;
  };

  virtual ~UsageMetrics() = default;

  virtual void Activate(const Config& config, std::function<void()> onActivated) = 0;
  virtual void ReportEvent(const std::string& name, const EventValues& values) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  virtual void PauseSession() = 0;
  virtual void ResumeSession() = 0;
};

/// Counts the app's launches.
class LaunchCounter {
 public:
  virtual ~LaunchCounter() = default;

  /// `onDone` is called whether or not it succeeded.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
};

NAMED_ENUM(AttributionEnvironment, Sandbox = 0, Production = 1);

/// Tells which campaign brought the player.
class Attribution {
 public:
  using ChangedCallback = std::function<void(const std::string& network, const std::string& campaign,
                                             const std::string& creative)>;

  struct Config {
    std::string AppToken;
    AttributionEnvironment Environment{};
    bool SuppressesLogs = false;
    bool TracksPreinstall = false;
    std::string ExternalDeviceId;
    ChangedCallback OnAttributionChanged;
  };

  virtual ~Attribution() = default;

  virtual void Start(const Config& config) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  /// What the partner may be told.
  virtual void TrackThirdPartySharing(const std::string& partner, const EventValues& options) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

NAMED_ENUM(ProgressionStatus, Undefined = 0, Start = 1, Complete = 2, Fail = 3);

/// Collects the events that designers study.
class DesignAnalytics {
 public:
  virtual ~DesignAnalytics() = default;

  virtual void Initialize(const std::string& build) = 0;
  virtual void NewDesignEvent(const std::string& name, const EventValues& customFields) = 0;
  virtual void NewProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
};

}  // namespace outside
