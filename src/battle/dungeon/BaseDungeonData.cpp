/*
 * Walks through a dungeon's fights across the borders of its levels, with levels and fights both
 * counted from 1. If level 1 has three fights, {1, 3} is followed by {2, 1}, and the step back
 * returns to {1, 3}.
 */
#include "battle/dungeon/BaseDungeonData.h"

#include <algorithm>

namespace game {

DungeonDifficulty BaseDungeonData::StepAfter(DungeonDifficulty step) const {
  if (step >= FinalStep()) return step;
  if (step == LastStepOf(step.LevelNumber)) return {step.LevelNumber + 1, 1};
  return {step.LevelNumber, step.FightNumber + 1};
}

DungeonDifficulty BaseDungeonData::StepBefore(DungeonDifficulty step) const {
  if (step <= DungeonDifficulty::First) return step;
  if (step.FightNumber == 1) return LastStepOf(step.LevelNumber - 1);
  return {step.LevelNumber, step.FightNumber - 1};
}

DungeonDifficulty BaseDungeonData::NearestStep(DungeonDifficulty step) const {
  // Brings the level into range first, since `GetLevelData` throws for a missing one.
  step = std::clamp(step, DungeonDifficulty::First, FinalStep());
  return std::clamp(step, {step.LevelNumber, 1}, LastStepOf(step.LevelNumber));
}

DungeonDifficulty BaseDungeonData::LastStepOf(int levelNumber) const {
  return {levelNumber, static_cast<int>(GetLevelData(levelNumber).Fights.size())};
}

}  // namespace game
