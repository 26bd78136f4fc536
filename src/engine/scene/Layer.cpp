/*
 * Reads layers by looking their names up in the project's list, where the position found becomes
 * the index.
 */
#include "engine/scene/Layer.h"

#include "engine/base/ReadValue.h"
#include "engine/scene/Scenes.h"

namespace engine {

Layer Layer::Named(std::string_view name) { return Read<Layer>(std::string(name)); }

void ReadValue(const Json& json, Layer& layer, const ReadContext&) {
  const std::vector<std::string>& names = Scenes::Get().LayerNames();
  const auto found = std::ranges::find(names, json.AsString());
  if (found == names.end()) json.Fail("unknown layer");
  layer.Index = static_cast<int>(found - names.begin());
}

void ReadValue(const Json& json, LayerMask& mask, const ReadContext&) {
  // The default has every bit set, so it is cleared first. Indices 0 and 3 give 9; an empty list
  // contains no layer.
  mask.Bits = 0;
  for (const Json& name : json.Items()) mask.Bits |= LayerMask::Of(Read<Layer>(name)).Bits;
}

}  // namespace engine
