/*
 * Passes a group's fade and switches down to its subtree, and lets animations drive the fade by
 * name.
 */
#include "engine/ui/AlphaGroup.h"

namespace engine {

void AlphaGroup::Influence(UiState& state) const {
  // Multiplies, so nested groups at 0.5 each give 0.25.
  state.Tint.A *= Clamp01(Alpha);
  state.BlocksTouches &= BlocksTouches;
  state.IsInteractable &= IsInteractable;
}

std::optional<AnimatedProperty> AlphaGroup::FindAnimatedProperty(std::string_view name) {
  if (name != "Alpha") return std::nullopt;
  return AnimatedProperty{[this] { return Vec4(Alpha); }, [this](Vec4 value) { Alpha = value.x; }};
}

}  // namespace engine
