#pragma once

#include "core/Prelude.h"
#include "engine/Engine.h"
#include "flow/startup/Edition.h"

namespace game {

/// The whole game on one platform: the engine, the scenes and everything in the registry. Another can be
/// built in the same process once this one is gone.
class Application {
 public:
  explicit Application(Platform& platform, const Edition& edition = {});
  /// Without `Quit` first, the progress since the last save is lost, as when the process is killed.
  ~Application();

  /// Runs frames until the device asks to quit, then quits.
  void Run();
  void RunFrame() { engine.RunFrame(); }
  /// Whether a game mode has been entered and no switch is under way.
  bool IsInGameMode() const;
  /// Saves and unloads the scenes.
  void Quit() { engine.Quit(); }

 private:
  /// Leaves nothing in the registry that needs the engine, also when the constructor fails.
  struct Teardown {
    ~Teardown();
  };

  Engine engine;
  Teardown teardown;
};

}  // namespace game
