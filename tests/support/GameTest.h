#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "core/entities/Filter.h"
#include "engine/scene/SceneObject.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "playtest/driver/Playtest.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "ui/screens/UiService.h"

namespace game {

using playtest::Target;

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
    if (!isNewcomer) SkipTutorial();
    AwaitGameMode();
  }
  void Launch() { player.Launch(); }

  /// Starts from a save that has these members: `StartFrom(R"("TimelineIndex": 1, "SummonLevel": 2)")`.
  void StartFrom(std::string_view saveMembers) {
    application.reset();
    data.Write("Progress.json", fmt::format(R"({{"Key": "", "Data": {{"Version": 1, {}}}}})", saveMembers));
    Start();
  }

  /// Ends the game as closing its window does, and as killing its process does.
  void Quit() { player.Quit(); }
  void Kill() { application.reset(); }

  void Restart() {
    Quit();
    Start();
  }

  void RunFrames(int count) { player.RunFrames(count); }
  void RunSeconds(float seconds) { player.Wait(seconds); }

  /// Throws when the time runs out first.
  void RunUntil(const std::function<bool()>& isReached, float maxSeconds = 60) {
    if (!player.WaitUntil(isReached, maxSeconds))
      throw std::runtime_error("The game did not get there in time");
  }
  void AwaitGameMode() {
    RunUntil([this] { return application->IsInGameMode(); });
  }

  /// Runs until the title screen has gone and nothing else blocks the input.
  void AwaitInput() {
    RunUntil([] { return Shared<UiService>::Get().IsInputEnabled(); });
  }

  static RuntimeData& Runtime() { return Shared<RuntimeData>::Get(); }
  static SaveData& Save() { return Shared<SaveData>::Get(); }

  /// Set before the start, it lets the tutorial play and leaves the tabs locked.
  bool isNewcomer = false;
  LogCapture log;
  TemporaryFolder data;
  TemporaryFolder assets;
  /// Touches the game: `player.Tap(Target::Object("StartBattleButton"))`.
  playtest::Playtest player{{.DataFolder = data.Path}, {assets.Path}};
  HeadlessPlatform& platform = player.Device;
  std::optional<Application>& application = player.Game;

 private:
  /// Marks every sequence as done and, unless the save names the open tabs, opens them all.
  void SkipTutorial() {
    using enum HudElementType;
    RunUntil(Shared<SaveData>::Has);
    for (SequenceId id : EnumValues<SequenceId>()) {
      if (id != SequenceId::None) Save().NarrativeProgress.CompletedSequencesIds.insert(id);
    }
    auto& tabs = Save().OpenedControlItems;
    if (tabs.empty()) tabs = {Upgrades, LevelMap, Bank, Cards, Dungeons};
  }
};

}  // namespace game
