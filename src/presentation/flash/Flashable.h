#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine {
class ModelRenderer;
}  // namespace engine

namespace game {

/// Makes the renderers glow on request. Times are in seconds.
struct Flashable {
  Color FlashColor;
  float FlashDelay = 0;
  float FlashStartDuration = 0;
  Ease FlashStartEase{};
  float FlashDuration = 0;
  float FlashEndDuration = 0;
  Ease FlashEndEase{};
  float FlashPausePerCount = 0;
  int FlashesCount = 0;
  std::vector<Ref<ModelRenderer>> Renderers;
  Tween FlashSequence;

  STORED_FIELDS(FlashColor, FlashDelay, FlashStartDuration, FlashStartEase, FlashDuration, FlashEndDuration,
                FlashEndEase, FlashPausePerCount, FlashesCount, Renderers)
};

// These two go on the flashable entity.
struct StartFlashingRequest {};
struct StopFlashingRequest {};

/// Tints a renderer again and again, once it has been `Highlighted`.
struct Highlightable {
  Ref<ModelRenderer> Renderer;
  Color TouchColor;
  float TouchColoringStartDuration = 0;
  Ease TouchColoringStartEase{};
  float TouchColoringDuration = 0;
  float TouchColoringFinishDuration = 0;
  Ease TouchColoringFinishEase{};
  Tween HighlightSequence;

  STORED_FIELDS(Renderer, TouchColor, TouchColoringStartDuration, TouchColoringStartEase,
                TouchColoringDuration, TouchColoringFinishDuration, TouchColoringFinishEase)
};

struct Highlighted {};

}  // namespace game
