#pragma once

#include "core/System.h"
#include "presentation/animation/Animatable.h"

namespace game {

/// Turns animation requests into cross-fades, skipping those for the state that was asked for last.
class ChangeAnimationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Animatable, ChangeAnimationRequest> requests;
};

}  // namespace game
