/*
 * Narrows the inherited clip to this rectangle, measured in the root canvas's space, if there is a
 * root.
 */
#include "engine/ui/RectClip.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RectClip::Influence(UiState& state) const {
  if (state.Root) state.Clip = state.Clip.Intersection(Rectangle().BoundsIn(state.Root->Object()));
}

}  // namespace engine
