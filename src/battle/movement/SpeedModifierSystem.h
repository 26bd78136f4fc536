#pragma once

#include "core/System.h"

namespace game {

struct Movable;

/// Turns base speeds into result speeds, by the time speed and each mover's own modifiers.
class SpeedModifierSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Movable> movers;
};

}  // namespace game
