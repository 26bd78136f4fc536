/*
 * Fills the lane offsets of every layout once, at start.
 */
#include "battle/units/UnitsNavigationSystem.h"

#include "battle/units/Unit.h"

namespace game {

void UnitsNavigationSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  for (int entity : *laneLayouts) {
    auto& lines = GetComponent<UnitNavigationLines>(entity);
    lines.LinesOffsets.clear();
    for (int lane = 0; lane < lines.LinesCount; ++lane) {
      // Lanes 0 to 4 get places 0, 1, -1, 2, -2; with a width of 2 the offsets are 0, 2, -2, 4,
      // -4.
      const int place = lane % 2 == 1 ? (lane + 1) / 2 : -lane / 2;
      lines.LinesOffsets.push_back({place * lines.LineWidth});
    }
  }
}

}  // namespace game
