#pragma once

#include "core/System.h"
#include "core/spatial/Transformable.h"
#include "presentation/items/InMovement.h"

namespace game {

/// Plays the move of each item that is `InMovement` and reports its arrival.
class MovementSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  Filter<InMovement, Transformable> items;
};

}  // namespace game
