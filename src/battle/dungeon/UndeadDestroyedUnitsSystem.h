#pragma once

#include "core/System.h"

namespace game {

struct DestroyRequest;
struct Unit;

/// Counts the enemy units that leave the field in this frame.
class UndeadDestroyedUnitsSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Unit, DestroyRequest> unitsFilter;
};

}  // namespace game
