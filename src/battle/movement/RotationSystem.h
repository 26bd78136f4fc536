#pragma once

#include "core/System.h"

namespace game {

struct Rotation;

/// Spins objects at their constant speed, whatever the time speed.
class RotationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Rotation> spinners;
};

}  // namespace game
