/*
 * Turns the names of animation states into integer constants at compile time, so that code can
 * refer to a state without handling its string. The string is what counts: it has to be spelt like
 * the state it stands for, whatever the constant is called.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/animation/AnimationHash.h"

/// The hashes of the names of animation states.
namespace game::AnimationKeys {

inline constexpr int NoneHash = AnimationHash("None");
inline constexpr int IdleAnimationHash = AnimationHash("Idle");
inline constexpr int Idle1Hash = AnimationHash("Idle1");
inline constexpr int IdleWithHash = AnimationHash("IdleWith");
inline constexpr int WalkingHash = AnimationHash("Walking");
inline constexpr int RunningHash = AnimationHash("Running");
inline constexpr int EatingHash = AnimationHash("Eating");
// The string puts the words in another order than the constant does, so the one cannot be derived
// from the other.
inline constexpr int AxeAttackHash = AnimationHash("AttackAxe");
inline constexpr int HammerHitingHash = AnimationHash("HammerHiting");
inline constexpr int JoggingWithItemHash = AnimationHash("JoggingWithItem");
inline constexpr int WorkingIdle = AnimationHash("WorkingIdle");
inline constexpr int IdleFell = AnimationHash("IdleFell");
inline constexpr int ShowAnimationHash = AnimationHash("Show");
inline constexpr int HideAnimationHash = AnimationHash("Hide");
inline constexpr int QuickHideAnimationHash = AnimationHash("QuickHide");
inline constexpr int BlinkHash = AnimationHash("Blink");
inline constexpr int StartAnimationHash = AnimationHash("Start");
inline constexpr int FinishAnimationHash = AnimationHash("Finish");

}  // namespace game::AnimationKeys
