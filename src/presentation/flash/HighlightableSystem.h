#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"
#include "presentation/flash/Flashable.h"

namespace game {

/// Starts the endless tint of what has been highlighted, and takes it off before the object is recycled.
class HighlightableSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  Tween CreateHighlight(const Highlightable& highlightable) const;

  Filter<Highlightable> highlightables;
  Filter<Highlightable, Highlighted> highlighted;
  Filter<Highlightable, DestroyRequest> leaving;
};

}  // namespace game
