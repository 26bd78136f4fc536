#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "flow/startup/Application.h"

int main() {
  using namespace game;
  try {
    DesktopPlatform platform({.Title = "Aeonmarch",
                              .DataFolder = UserDataFolder("aeonmarch"),
                              .Icon = FolderBesideProgram("assets") / "pictures/title/AppIcon.png"});
    Application(platform).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}
