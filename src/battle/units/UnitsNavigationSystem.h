#pragma once

#include "core/System.h"

namespace game {

struct UnitNavigationLines;

/// Lays out the lanes when the world starts: the centre first, then alternately to either side.
class UnitsNavigationSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override {}

 private:
  Filter<UnitNavigationLines> laneLayouts;
};

}  // namespace game
