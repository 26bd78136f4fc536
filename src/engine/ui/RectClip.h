#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Hides whatever of its subtree lies outside its rectangle, from the eye and from touches.
class RectClip : public UiElement {
 public:
  void Influence(UiState& state) const override;
};

}  // namespace engine
