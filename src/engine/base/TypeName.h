#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as written in the code, without namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace engine
