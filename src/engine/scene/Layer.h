#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Json;
struct ReadContext;

/// One of the layers that "scenes/Project.json" names. Cameras and rays choose objects by layer.
struct Layer {
  int Index = 0;

  /// Throws when the project has no such layer.
  static Layer Named(std::string_view name);
  bool operator==(const Layer&) const = default;
};

/// A set of layers, by default all of them. Assets write it as a list of names.
struct LayerMask {
  std::uint32_t Bits = ~0u;

  static LayerMask Of(Layer layer) { return {1u << layer.Index}; }
  bool Contains(Layer layer) const { return (Bits >> layer.Index) & 1; }
};

void ReadValue(const Json& json, Layer& layer, const ReadContext&);
void ReadValue(const Json& json, LayerMask& mask, const ReadContext&);

}  // namespace engine
