#pragma once

#include "core/System.h"
#include "presentation/appear/Vfx.h"

namespace game {

/// Clears every effect from the field on request.
class VfxDestructionSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Vfx> effects;
  Filter<DestroyAllVfxRequest> requests;
};

}  // namespace game
