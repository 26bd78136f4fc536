#pragma once

#include <string>

namespace engine {

/// The version that the build gave the program, such as "1.0.0".
std::string ApplicationVersion();

}  // namespace engine
