#pragma once

#include "core/System.h"

namespace game {

struct DestroyAllUnitsRequest;
struct DestroyRequest;
struct Unit;

/// Clears the field of units on request, and sends the visual of every destroyed unit back to its own pool.
class UnitsDestructionSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void ProcessDestroyAllUnitsRequests();
  void ProcessUnitsToDestroy();

  Filter<Unit> unitsFilter;
  Filter<DestroyAllUnitsRequest> destroyAllUnitsRequestsFilter;
  Filter<Unit, DestroyRequest> unitsToDestroyFilter;
};

}  // namespace game
