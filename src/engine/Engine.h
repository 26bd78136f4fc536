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

  /// Tells the running components that the app quits, then unloads every scene.
  void Quit();

 private:
  struct Modules;

  Platform& platform;
  std::unique_ptr<Modules> modules;
  bool isPaused = false;
};

}  // namespace engine
