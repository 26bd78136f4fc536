/*
 * Runs the engine in a desktop window until a quit is requested, then logs the average frame rate
 * with the draw call count and quits. A standard exception on the way is logged and turned into a
 * failing exit code.
 */
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/render/Renderer.h"
#include "showcase/Showcase.h"

using namespace engine;

/// Shows the showcase in a window until that is closed.
int main() try {
  DesktopPlatform platform({.Title = "Showcase", .DataFolder = UserDataFolder("aeonmarch-showcase")});
  // Declared after the platform, so it is destroyed before it.
  Engine runningEngine(platform, {FolderBesideProgram("test-assets"), FolderBesideProgram("assets")});
  LoadShowcase();
  while (!runningEngine.IsQuitRequested()) runningEngine.RunFrame();
  LogInfo("{:.0f} frames a second, {} draw calls", FrameCount() / RealTime(),
          Renderer::Get().DrawCallCount());
  runningEngine.Quit();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  LogError("{}", error.what());
  return EXIT_FAILURE;
}
