/*
 * Command-line program that plays the game headless from a script. Arguments become Options, Play
 * prepares the data folder and the game and hands both to the script runner, and main turns the
 * outcome into an exit code: 0 when the script passes, 1 when something throws, 2 for arguments it
 * can't read.
 */
#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "devtools/DeveloperEdition.h"
#include "engine/base/Files.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Script.h"

namespace {

struct Options {
  engine::HeadlessSettings Settings;
  std::string ScriptFile;
  /// Empty for the player's game.
  std::string DeveloperScene;
};

// Returns nothing for any argument it can't use. The first word without dashes is the script; a
// second one is taken for an option name and refused.
std::optional<Options> ParseOptions(std::span<char*> arguments) {
  Options options;
  engine::HeadlessSettings& settings = options.Settings;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    if (!name.starts_with("--") && options.ScriptFile.empty()) {
      options.ScriptFile = name;
      continue;
    }
    // Moves on to the option's value, and refuses an option that stands last without one.
    if (++i == arguments.size()) return std::nullopt;
    std::istringstream value(arguments[i]);
    if (char times; name == "--size") {
      // The separator may be any character: 800x600 reads 800, x and 600.
      value >> settings.ScreenSize.x >> times >> settings.ScreenSize.y;
    } else if (name == "--seed") {
      value >> settings.Seed;
    } else if (name == "--dev") {
      value >> options.DeveloperScene;
    } else if (name == "--fps") {
      value >> settings.FrameRate;
    } else if (name == "--locale") {
      // Splits ru_RU into ru and RU. A bare ru leaves nothing for the region, so the read fails
      // and the option is refused.
      std::getline(value, settings.Language, '_') >> settings.Region;
    } else {
      return std::nullopt;
    }
    // The value must be read to its end: for 12a as a seed, 12 is read but the a remains, so it is
    // refused.
    if (value.fail() || !value.eof()) return std::nullopt;
  }
  if (settings.ScreenSize.x <= 0 || settings.ScreenSize.y <= 0 || settings.FrameRate <= 0)
    return std::nullopt;
  return options;
}

void Play(Options options) {
  std::ifstream file;
  if (!options.ScriptFile.empty()) {
    file.open(options.ScriptFile);
    if (!file) throw std::runtime_error("cannot read " + options.ScriptFile);
  }
  const bool isDeveloper = !options.DeveloperScene.empty();
  options.Settings.DataFolder = engine::UserDataFolder(isDeveloper ? game::DeveloperDataFolder : "aeonmarch");
  // Held across `restart` and `kill`, which start the game again in this same process.
  const engine::FolderLock lock(options.Settings.DataFolder);
  // Declared after the lock, so it is destroyed first and the folder stays locked until the game
  // is gone.
  playtest::Playtest game(options.Settings);
  if (isDeveloper) game.Edition = game::DeveloperEdition(options.DeveloperScene);
  game.Launch();
  // Without a script file the steps come from standard input.
  playtest::RunScript(game, file.is_open() ? file : std::cin, std::cout);
  // Reached only when the script passes; a failed step leaves by exception.
  game.Quit();
}

}  // namespace

int main(int argumentCount, char** arguments) {
  const std::optional<Options> options = ParseOptions({arguments + 1, arguments + argumentCount});
  if (!options) {
    fmt::print(stderr,
               "Usage: aeonmarch-playtest [--seed N] [--size WxH] [--fps N] [--locale ru_RU] [--dev SCENE] "
               "[SCRIPT]\n");
    return 2;
  }
  try {
    Play(*options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "Failed: {}\n", error.what());
    return 1;
  }
}
