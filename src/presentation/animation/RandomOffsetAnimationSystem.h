#pragma once

#include "core/System.h"
#include "presentation/animation/Animatable.h"

namespace game {

/// Draws the "Offset" parameter of an object's controller once after each spawn.
class RandomOffsetAnimationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Animatable, RandomOffsetAnimation> animated;
};

}  // namespace game
