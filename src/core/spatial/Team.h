#pragma once

#include "core/Prelude.h"

namespace engine {
class EcsFilter;
}

namespace game {

NAMED_ENUM(TeamId, None = 0, Player = 10, Enemy = 20);
using TeamIdComparer = EnumComparer<TeamId>;

/// The side that an entity looks for, seen from its own.
NAMED_ENUM(TargetType, None = 0, Ally = 10, Opponent = 20);

struct Team {
  TeamId Id{};

  STORED_FIELDS(Id)
};

namespace TeamHelper {

TeamId GetTeamId(int entity);
/// The filter must include `Team`.
bool IsTeamHasMembers(EcsFilter& filter, TeamId teamId);

/// These two are false for an entity without a `Team`.
bool IsSameTeam(int entity1, int entity2);
bool IsInTeam(int entity, TeamId teamId);

/// Throws for a target type that names no side.
TeamId GetTargetTeamId(int entity, TargetType targetType);

inline TeamId GetOpponentTeamId(TeamId teamId) {
  return teamId == TeamId::Player ? TeamId::Enemy : TeamId::Player;
}

}  // namespace TeamHelper
}  // namespace game
