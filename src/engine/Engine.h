#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Module.h"

namespace engine {

class Platform;

/// Owns the engine's modules and runs the frame. One can be built after another in the same process.
class Engine final : public Module<Engine> {
 public:
  /// Assets are looked for in `assetFolders`, in order.
  Engine(Platform& platform, std::vector<std::filesystem::path> assetFolders);
  /// Destroys the scenes without telling them that the app quits; see `Quit`.
  ~Engine();

  void RunFrame();

  /// Tells the running components; while paused, frames do nothing.
  void SetPaused(bool isNowPaused);
  bool IsPaused() const { return isPaused; }

  /// True once the player or the system has asked to quit. Whoever runs the frames then calls `Quit`.
  bool IsQuitRequested() const { return isQuitRequested; }
  /// Tells the running components that the app quits, then unloads every scene.
  void Quit();

 private:
  struct Modules;

  void HandleDeviceEvents();

  Platform& platform;
  std::unique_ptr<Modules> modules;
  bool isPaused = false;
  bool isQuitRequested = false;
};

}  // namespace engine
