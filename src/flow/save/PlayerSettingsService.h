#pragma once

#include <filesystem>

#include "flow/save/SettingsData.h"

namespace game {

/// Keeps `Shared<SettingsData>` in its file. Failures are logged and never stop the game.
class PlayerSettingsService {
 public:
  static std::filesystem::path PathToSettingsFile();

  void Init();
  /// A file that cannot be read is set aside and gives the defaults; one that may not be read throws.
  void LoadSettings();
  void SaveSettings() const;
  void Shutdown();

 private:
  bool isInited = false;
};

}  // namespace game
