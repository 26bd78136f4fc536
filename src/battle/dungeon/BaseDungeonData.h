#pragma once

#include <string>

#include "battle/dungeon/UndeadLevelData.h"
#include "flow/data/DungeonDifficulty.h"
#include "flow/data/KeyType.h"

namespace engine {
class Sprite;
}

namespace game {

/// One dungeon: a sequence of levels, each made of fights.
class BaseDungeonData : public GameConfigData {
 public:
  STORED_FIELDS(DungeonName, DungeonBackground)

  virtual game::DungeonType DungeonType() const = 0;
  virtual game::KeyType KeyType() const = 0;
  /// The first timeline in which the dungeon is open.
  virtual int UnlockTimelineIndex() const = 0;
  virtual int LevelsCount() const = 0;
  virtual void Init() = 0;
  /// Both throw when the dungeon has no such fight or level.
  virtual const UndeadFightData& GetFightData(DungeonDifficulty difficulty) const = 0;
  virtual const UndeadLevelData& GetLevelData(int levelNumber) const = 0;

  DungeonDifficulty FinalStep() const { return LastStepOf(LevelsCount()); }
  /// Both stay where they are at the dungeon's ends.
  DungeonDifficulty StepAfter(DungeonDifficulty step) const;
  DungeonDifficulty StepBefore(DungeonDifficulty step) const;
  /// The step itself when the dungeon has it.
  DungeonDifficulty NearestStep(DungeonDifficulty step) const;

  std::string DungeonName;
  const Sprite* DungeonBackground = nullptr;

 private:
  DungeonDifficulty LastStepOf(int levelNumber) const;
};

}  // namespace game
