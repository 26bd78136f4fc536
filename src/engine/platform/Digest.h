#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In lower-case hexadecimal.
std::string HmacSha256(std::string_view key, std::string_view message);

/// From the system's generator, which no seed repeats.
std::string SecureRandomBytes(int count);

}  // namespace engine
