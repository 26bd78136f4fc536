/*
 * Demangles a type's name and strips its qualifiers, keeping the raw name when demangling fails.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (std::size_t end; (end = name.find("::")) != std::string::npos;) {
    // In `engine::Task`, `end` is 6 and no delimiter precedes it, so npos + 1 makes `start` 0.
    const std::size_t start = name[end - 1] == ')' ? name.rfind('(', end) : name.find_last_of("<, ", end) + 1;
    name.erase(start, end + 2 - start);
  }
  return name;
}

}  // namespace engine
