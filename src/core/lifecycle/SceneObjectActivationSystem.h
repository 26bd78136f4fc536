#pragma once

#include "core/System.h"
#include "core/entities/HybridEntity.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {

/// Switches scene objects on and off on request. Off wins when both are asked in one frame.
class SceneObjectActivationSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  void ProcessRequests();
  void ProcessDelayedRequests();

  Filter<HybridEntityRef, ActivateSceneObjectRequest> activateFilter;
  Filter<HybridEntityRef, DeactivateSceneObjectRequest> deactivateFilter;
  Filter<HybridEntityRef, ActivateSceneObjectAfterTimeRequest> activateAfterTimeFilter;
};

}  // namespace game
