#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Fades or disables an object together with all its descendants.
class AlphaGroup final : public UiElement, public AnimatedPropertySource {
 public:
  STORED_FIELDS(Alpha, BlocksTouches, IsInteractable)

  void Influence(UiState& state) const override;
  std::optional<AnimatedProperty> FindAnimatedProperty(std::string_view name) override;

  /// Has no effect on touches.
  float Alpha = 1;
  /// When off, touches pass through the subtree.
  bool BlocksTouches = true;
  /// When off, the subtree's buttons and scroll views do not answer.
  bool IsInteractable = true;
};

}  // namespace engine
