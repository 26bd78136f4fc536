#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"
#include "presentation/bounce/Bounce.h"

namespace game {

/// Runs bounces, one at a time for each entity. However one ends, the object is left at its own scale.
class BounceSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  void FollowActivation();

  Filter<Bounce, ActivateSceneObjectRequest> activated;
  Filter<Bounce, DeactivateSceneObjectRequest> deactivated;
  Filter<Bounce, BounceStartRequest, Without<BounceInProgress>> starting;
  Filter<Bounce, BounceStopRequest> stopping;
  Filter<Bounce, BounceInProgress> bouncing;
  Filter<BounceStartRequest> startRequests;
};

}  // namespace game
