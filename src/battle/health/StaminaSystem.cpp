/*
 * Handles resets before increases, so a target with one of each in a frame ends at one step
 * instead of zero.
 */
#include "battle/health/StaminaSystem.h"

#include "battle/health/Stamina.h"

namespace game {

void StaminaSystem::Run(EcsSystems&) {
  for (int entity : *resetRequests) {
    if (auto* stamina = FindComponent<Stamina>(GetComponent<ResetStaminaRequest>(entity).Target)) {
      stamina->Current = 0;
    }
    Dispose(entity);
  }
  for (int entity : *increaseRequests) {
    if (auto* stamina = FindComponent<Stamina>(GetComponent<IncreaseStaminaRequest>(entity).Target)) {
      // Capped at full: 0.9 with a step of 0.25 gives 1.
      stamina->Current = std::min(stamina->Current + stamina->Step, 1.0f);
    }
    Dispose(entity);
  }
}

}  // namespace game
