#include "engine/platform/Platform.h"

#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

Platform::Platform() {
#ifdef __GLIBC__
  // Holds the allocator's threshold for blocks of their own: left to itself, it rises with each large block
  // freed, and the memory of the pages, pictures and targets that are let go stays with the process. Blocks
  // that come and go every frame stay below it, since each block of its own costs page faults to make.
  constexpr int OwnBlockBytes = 4 << 20;
  mallopt(M_MMAP_THRESHOLD, OwnBlockBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * OwnBlockBytes);
#endif
}

namespace {

bool isFreedMemoryAskedFor = false;

void TrimHeap() {
#ifdef __GLIBC__
  // Left to itself, the allocator gives back only what lies above the last block in use.
  malloc_trim(0);
#endif
}

}  // namespace

void ReturnFreedMemory() {
  TrimHeap();
  isFreedMemoryAskedFor = true;
}

void ReturnFreedMemoryIfAsked() {
  if (std::exchange(isFreedMemoryAskedFor, false)) TrimHeap();
}

std::filesystem::path UserDataFolder(std::string_view programName) {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
    // A relative one would follow the current folder, so the rule is to ignore it.
    if (std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / programName;
    LogWarning("XDG_DATA_HOME is ignored, since it is not an absolute path: {}", dataHome);
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local/share" / programName;
  }
  throw std::runtime_error("there is no folder for saved games: set HOME or XDG_DATA_HOME");
}

}  // namespace engine
