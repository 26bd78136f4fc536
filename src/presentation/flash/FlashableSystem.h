#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"
#include "presentation/flash/Flashable.h"

namespace game {

/// Starts and stops flashes. A flash that is cut short always leaves the emission black.
class FlashableSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  Tween CreateFlash(const Flashable& flashable) const;
  Tween FadeEmission(const Flashable& flashable, Color from, Color to, float seconds) const;

  Filter<Flashable> flashables;
  Filter<Flashable, StartFlashingRequest> startRequests;
  Filter<Flashable, StopFlashingRequest> stopRequests;
  Filter<Flashable, DestroyRequest> leaving;
};

}  // namespace game
