/*
 * Implements the analytics and attribution interfaces by logging their calls to local files. Each
 * class owns one `Journal`; the shortest calls append to it right here. No call is held back until
 * its service has started, so entries appear in the order in which the calls were made.
 */
#pragma once

#include "outside/analytics/AnalyticsServices.h"
#include "outside/analytics/Journal.h"

/// Each service writes what it receives, apart from keys and tokens of the app, to a journal of its own.
/// Nothing leaves the machine.
namespace outside {

class LocalEventAnalytics final : public EventAnalytics {
 public:
  // Nothing can be missing here, so the empty text that means success is passed at once, on the
  // calling thread.
  void CheckAndFixDependencies(std::function<void(const std::string&)> onDone) override { onDone(""); }
  void LogEvent(const std::string& name, const EventValues& parameters) override;

 private:
  // The name picks the file, here "analytics/events.jsonl". Two services with the same name would
  // mix their entries in one file.
  Journal journal{"events"};
};

class LocalUsageMetrics final : public UsageMetrics {
 public:
  void Activate(const Config& config, std::function<void()> onActivated) override;
  void ReportEvent(const std::string& name, const EventValues& values) override;
  void ReportAdRevenue(const AdRevenue& revenue) override;
  // Nothing checks that pauses and resumes alternate or that the session was activated.
  void PauseSession() override { journal.Append("pause"); }
  void ResumeSession() override { journal.Append("resume"); }

 private:
  Journal journal{"usage"};
};

// Initializing only sets the flag; an entry is written for `ActivateApp` alone.
class LocalLaunchCounter final : public LaunchCounter {
 public:
  void Initialize(std::function<void()> onDone) override;
  bool IsInitialized() const override { return isInitialized; }
  void ActivateApp() override { journal.Append("launch"); }

 private:
  Journal journal{"launches"};
  // Once true, it is never reset.
  bool isInitialized = false;
};

/// No campaign brings a player here, so the attribution never changes.
class LocalAttribution final : public Attribution {
 public:
  void Start(const Config& config) override;
  void TrackEvent(const std::string& token) override { journal.Append("event", {{"token", token}}); }
  void TrackThirdPartySharing(const std::string& partner, const EventValues& options) override;
  void Pause() override { journal.Append("pause"); }
  void Resume() override { journal.Append("resume"); }

 private:
  Journal journal{"attribution"};
};

// Builds, design events and progression share one journal and are told apart by kind: "start",
// "event" and "progression".
class LocalDesignAnalytics final : public DesignAnalytics {
 public:
  void Initialize(const std::string& build) override { journal.Append("start", {{"build", build}}); }
  void NewDesignEvent(const std::string& name, const EventValues& customFields) override;
  void NewProgressionEvent(ProgressionStatus status, const std::string& name) override;

 private:
  Journal journal{"design"};
};

}  // namespace outside
