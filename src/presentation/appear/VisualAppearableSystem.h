#pragma once

#include "core/System.h"
#include "core/spatial/Transformable.h"
#include "presentation/appear/VisualAppearable.h"

namespace game {

/// Grows objects from nothing to their full size, with an effect where they stand.
class VisualAppearableSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  void StartAppearing(int entity);

  /// Owns the effects that are still to come, so that none is produced after the world has ended.
  Scope pendingEffects;
  Filter<VisualAppearable, Transformable, AppearAnimationRequest> requests;
  Filter<VisualAppearable, Transformable, Appearable> appearing;
};

}  // namespace game
