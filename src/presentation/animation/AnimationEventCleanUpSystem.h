#pragma once

#include "core/System.h"
#include "presentation/animation/Animatable.h"

namespace game {

/// Deletes the animation events, which every system before it has now seen once.
class AnimationEventCleanUpSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override { RemoveAllEntities(*events); }
  void Destroy(EcsSystems&) override { RemoveAllEntities(*events); }

 private:
  Filter<AnimationEvent> events;
};

}  // namespace game
