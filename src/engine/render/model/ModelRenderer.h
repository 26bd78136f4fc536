#pragma once

#include <span>
#include <string>

#include "engine/animation/AnimationController.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Model;

/// Draws a model in one call, posed by the `AnimationController` on its object or above.
class ModelRenderer final : public Component, public AnimationSetSource {
 public:
  const AnimationSet* OwnAnimations() const override { return nullptr; }

  /// The variant of the palette that the model wears: "Player" or "Enemy". Empty for the plain one.
  std::string Palette;
  /// Multiplies the model's colours.
  Color Tint = Color::White;
  /// Is added to the lit colours.
  Color Emission = Color::Black;
};

}  // namespace engine
