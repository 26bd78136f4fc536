#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "core/entities/Filter.h"
#include "engine/platform/HeadlessPlatform.h"
#include "flow/save/SaveData.h"
#include "flow/startup/Application.h"
#include "flow/state/RuntimeData.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace game {

/// The whole game, headless, on a data folder of its own. A test begins with `Start` or `StartFrom`. Files
/// that it writes to `assets` before that take the place of the game's.
class GameTest : public testing::Test {
 protected:
  /// Launches the game for a player who has accepted the terms, and runs it until the main mode has been
  /// entered.
  void Start() {
    if (data.Read("Preferences.json").empty()) {
      data.Write("Preferences.json", R"({"cmpConsent": 0, "isEeu": 0, "termsOfServiceConsent": 1})");
    }
    Launch();
    AwaitGameMode();
  }
  void Launch() {
    application.reset();
    application.emplace(platform, std::vector{assets.Path});
  }

  /// Starts from a save that has these members: `StartFrom(R"("TimelineIndex": 1, "SummonLevel": 2)")`.
  void StartFrom(std::string_view saveMembers) {
    application.reset();
    data.Write("Progress.json", fmt::format(R"({{"Key": "", "Data": {{"Version": 1, {}}}}})", saveMembers));
    Start();
  }

  /// Ends the game as closing its window does, and as killing its process does.
  void Quit() {
    application->Quit();
    Kill();
  }
  void Kill() { application.reset(); }

  void Restart() {
    Quit();
    Start();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->RunFrame();
  }
  void RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

  /// Throws when the time runs out first.
  void RunUntil(const std::function<bool()>& isReached, float maxSeconds = 60) {
    for (int frames = FramesIn(maxSeconds); !isReached(); application->RunFrame()) {
      if (--frames < 0) throw std::runtime_error("The game did not get there in time");
    }
  }
  void AwaitGameMode() {
    RunUntil([this] { return application->IsInGameMode(); });
  }

  static RuntimeData& Runtime() { return Shared<RuntimeData>::Get(); }
  static SaveData& Save() { return Shared<SaveData>::Get(); }

  LogCapture log;
  TemporaryFolder data;
  TemporaryFolder assets;
  HeadlessPlatform platform{{.DataFolder = data.Path}};
  std::optional<Application> application;

 private:
  int FramesIn(float seconds) const { return std::lround(seconds * platform.Settings.FrameRate); }
};

}  // namespace game
