/*
 * Returns the version text that the build defines as a macro.
 */
#include "engine/platform/Version.h"

namespace engine {

std::string ApplicationVersion() { return AEONMARCH_VERSION; }

}  // namespace engine
