/*
 * Works a button's press and interactable state into what its subtree inherits.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Influence(UiState& state) const {
  if (IsPressed()) state.Tint = state.Tint * PressedTint;
  state.IsGrey |= GreysOut && !IsInteractable;
}

}  // namespace engine
