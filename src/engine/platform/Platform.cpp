#include "engine/platform/Platform.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

std::filesystem::path UserDataFolder(std::string_view programName) {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
    return std::filesystem::path(dataHome) / programName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share" / programName;
  }
  throw std::runtime_error("there is no folder for saved games: set HOME or XDG_DATA_HOME");
}

}  // namespace engine
