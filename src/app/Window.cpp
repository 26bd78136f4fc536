/*
 * Runs one session of the game, from choosing the edition to the exit status. The locals depend on
 * each other and are destroyed in reverse: the application first, then the platform, then the
 * folder lock, so the data folder stays locked until the window has gone.
 */
#include "app/Window.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "flow/startup/Application.h"

namespace game {

int PlayInWindow(const std::string& title, const std::string& dataFolderName,
                 const std::function<Edition()>& chooseEdition) {
  try {
    const Edition edition = chooseEdition();
    const std::filesystem::path dataFolder = UserDataFolder(dataFolderName);
    // Before the window, so that a second copy leaves without showing one.
    const FolderLock lock(dataFolder);
    DesktopPlatform platform({.Title = title,
                              .DataFolder = dataFolder,
                              .Icon = FolderBesideProgram("assets") / "pictures/title/AppIcon.png"});
    // A temporary, so the application is destroyed before the platform it uses.
    Application(platform, edition).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The text goes in as an argument, so braces in it are not read as a format.
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace game
