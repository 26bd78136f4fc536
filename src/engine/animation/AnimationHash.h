#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The number by which states, parameters and bones are known at run time (FNV-1a of the name).
constexpr int AnimationHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return static_cast<int>(hash);
}

}  // namespace engine
