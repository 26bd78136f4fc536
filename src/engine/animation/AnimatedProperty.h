#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class SceneObject;

/// Something that a clip can drive. A number travels in x, a colour as (r, g, b, a).
struct AnimatedProperty {
  std::function<Vec4()> Get;
  std::function<void(Vec4)> Set;
};

/// A component that offers properties to the clips of the controllers above it.
class AnimatedPropertySource {
 public:
  /// The result is only used while the component lives.
  virtual std::optional<AnimatedProperty> FindAnimatedProperty(std::string_view name) = 0;

 protected:
  ~AnimatedPropertySource() = default;
};

/// "Position", "Rotation", "Scale", "Active", or what the object's components offer, the first to answer.
std::optional<AnimatedProperty> FindAnimatedProperty(SceneObject& object, std::string_view name);

}  // namespace engine
