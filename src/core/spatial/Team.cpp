/*
 * Answers which side an entity is on and which side it targets, from its `Team` component.
 */
#include "core/spatial/Team.h"

#include <stdexcept>
#include "core/entities/EntityExtensions.h"

namespace game {

TeamId TeamHelper::GetTeamId(int entity) { return GetComponent<Team>(entity).Id; }

bool TeamHelper::IsTeamHasMembers(EcsFilter& filter, TeamId teamId) {
  for (int entity : filter) {
    if (GetTeamId(entity) == teamId) return true;
  }
  return false;
}

// The check on `entity1` comes first because `GetTeamId` needs the component; `IsInTeam` makes its
// own check on `entity2`.
bool TeamHelper::IsSameTeam(int entity1, int entity2) {
  return Has<Team>(entity1) && IsInTeam(entity2, GetTeamId(entity1));
}

bool TeamHelper::IsInTeam(int entity, TeamId teamId) {
  const auto* team = FindComponent<Team>(entity);
  return team && team->Id == teamId;
}

// For a `Player` entity, `Ally` gives `Player` and `Opponent` gives `Enemy`; `None` throws.
TeamId TeamHelper::GetTargetTeamId(int entity, TargetType targetType) {
  if (targetType == TargetType::Ally) return GetTeamId(entity);
  if (targetType == TargetType::Opponent) return GetOpponentTeamId(GetTeamId(entity));
  throw std::invalid_argument(fmt::format("Unknown target type: {}", targetType));
}

}  // namespace game
