#pragma once

#include "core/Prelude.h"
#include "engine/animation/AnimationHash.h"

namespace game {

/// The animation states that the abilities ask of a unit's model.
inline constexpr int IdleAnimationHash = AnimationHash("Idle");
inline constexpr int RunAnimationHash = AnimationHash("Run");
inline constexpr int AttackAnimationHash = AnimationHash("Attack");
inline constexpr int RangedAttackAnimationHash = AnimationHash("RangedAttack");
inline constexpr int VictoryIdleAnimationHash = AnimationHash("VictoryIdle");
inline constexpr int DeathAnimationHash = AnimationHash("Death");
inline constexpr int UndeadRisenAnimationHash = AnimationHash("UndeadRisen");

}  // namespace game
