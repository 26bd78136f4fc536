/*
 * Recomputes result speeds from the base speeds on every run, so factors never pile up between
 * frames.
 */
#include "battle/movement/SpeedModifierSystem.h"

#include "battle/movement/Movable.h"
#include "flow/state/RuntimeData.h"

namespace game {

void SpeedModifierSystem::Run(EcsSystems&) {
  const float timeSpeed = Shared<RuntimeData>::Get().TimeSpeedMultiplier;
  for (int entity : *movers) {
    float factor = timeSpeed;
    if (auto* modified = FindComponent<SpeedModifierTarget>(entity)) {
      // A time speed of 2 with modifiers 0.5 and 3 gives 3; one modifier of 0 stops the mover.
      for (const auto& [type, modifier] : modified->SpeedModifiers) factor *= modifier;
      modified->SpeedFactor = factor;
    }
    auto& movable = GetComponent<Movable>(entity);
    movable.ResultSpeed = movable.BaseSpeed * factor;
    movable.ResultRotationSpeed = movable.BaseRotationSpeed * factor;
  }
}

}  // namespace game
