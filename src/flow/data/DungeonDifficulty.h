#pragma once

#include <compare>
#include <string>

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(DungeonType, None = 0, Undead = 10);
using DungeonTypeComparer = EnumComparer<DungeonType>;

/// One step of a dungeon. Both numbers count from 1; steps are ordered by level, then by fight.
struct DungeonDifficulty {
  static const DungeonDifficulty Empty, First;

  int LevelNumber = 0;
  int FightNumber = 0;
  STORED_FIELDS(LevelNumber, FightNumber)

  auto operator<=>(const DungeonDifficulty&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

  /// The number that the player sees, which counts ten fights to a level.
  std::string ToString() const { return std::to_string((LevelNumber - 1) * 10 + FightNumber); }
};
inline constexpr DungeonDifficulty DungeonDifficulty::Empty{0, 0};
inline constexpr DungeonDifficulty DungeonDifficulty::First{1, 1};

struct DungeonDifficultyComparer {
  static bool Equals(DungeonDifficulty a, DungeonDifficulty b) { return a == b; }
  static int GetHashCode(DungeonDifficulty step) {
    return static_cast<int>(step.LevelNumber * 1000u + step.FightNumber);
  }
};

}  // namespace game

template <>
struct fmt::formatter<game::DungeonDifficulty> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(game::DungeonDifficulty step, Context& context) const {
    return fmt::formatter<fmt::string_view>::format(step.ToString(), context);
  }
};
