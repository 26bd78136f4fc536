#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace game {

/// Loads the scene that starts the game.
void LoadBootScene();

/// What sets a build apart from the player's game, which is the default.
struct Edition {
  /// Their files take the place of the game's.
  std::vector<std::filesystem::path> AssetFolders;
  /// Loads the first scenes, once the game's types are registered.
  std::function<void()> Start = LoadBootScene;
};

}  // namespace game
