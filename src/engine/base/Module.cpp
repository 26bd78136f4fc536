/*
 * Throws a `std::logic_error` whose text is the module's type name followed by the problem.
 */
#include "engine/base/Module.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace engine {

void ThrowModuleError(const std::type_info& module, const char* problem) {
  throw std::logic_error(TypeName(module) + " " + problem);
}

}  // namespace engine
