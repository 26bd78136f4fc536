#pragma once

#include "core/System.h"

namespace game {

struct Dead;
struct Unit;

/// Gives every living unit the numbers of its type in its team's present era.
class ApplyUnitsParametersSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Unit, Without<Dead>> unitsFilter;
};

}  // namespace game
