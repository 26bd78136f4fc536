#pragma once

#include "core/entities/EntityExtensions.h"

namespace game {

/// A level from 0 to 1 that each landed hit raises by a step.
struct Stamina {
  float Step = 0;
  float Current = 0;

  STORED_FIELDS(Step, Current)
};

struct IncreaseStaminaRequest {
  PackedEntity Target;
};

struct ResetStaminaRequest {
  PackedEntity Target;
};

namespace StaminaHelper {

inline constexpr float FilledLevel = 0.9999f;

inline bool IsFilled(const Stamina& stamina) { return stamina.Current > FilledLevel; }
inline bool IsFilled(int entity) { return IsFilled(GetComponent<Stamina>(entity)); }

}  // namespace StaminaHelper
}  // namespace game
