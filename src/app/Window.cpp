#include "app/Window.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "flow/startup/Application.h"

namespace game {

int PlayInWindow(const std::string& title, const std::string& dataFolderName,
                 const std::function<Edition()>& chooseEdition) {
  try {
    const Edition edition = chooseEdition();
    DesktopPlatform platform({.Title = title,
                              .DataFolder = UserDataFolder(dataFolderName),
                              .Icon = FolderBesideProgram("assets") / "pictures/title/AppIcon.png"});
    Application(platform, edition).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace game
