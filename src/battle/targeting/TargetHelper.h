#pragma once

#include <optional>
#include <vector>

#include "battle/targeting/Attack.h"
#include "core/entities/Filter.h"

namespace game {

enum class TeamId;

/// Finds targets and keeps count of their attackers. A search allocates nothing, gives `EcsEntity::None` when
/// it finds nothing, prefers the earlier of equal candidates and leaves out one that is exactly at its limit.
namespace TargetHelper {

/// Where attackers aim: the entity's custom point if it has one, else its position.
Vec3 AimPointOf(int entity);

/// The team's attackable member whose aim point is nearest. Attackers can make a member count as farther.
int FindNearestTarget(EcsFilter& filter, TeamId teamId, Vec3 position,
                      std::optional<float> maxSqrDistance = {}, bool isConsideringAttackersCount = false);
/// The team's farthest member, attackable or not. Attackers make a member count as nearer.
int FindFarthestTarget(EcsFilter& filter, TeamId teamId, Vec3 position,
                       std::optional<float> maxSqrDistance = {});
/// Replaces the list with the team's members and the teamless in or on the circle, attackable or not.
void FindTargetsInRadius(EcsFilter& filter, TeamId teamId, Vec3 center, float sqrRadius,
                         std::vector<int>& targetEntities);
bool IsAnyTargetOnBattleground(EcsFilter& filter, TeamId teamId);

/// The target, unless it is gone, dead or of another team than the one given.
std::optional<int> TryGetTarget(const AttackTargetOwner& owner, std::optional<TeamId> teamId = {});
std::optional<int> TryGetTarget(int entity, std::optional<TeamId> teamId = {});
bool HasTarget(const AttackTargetOwner& owner, std::optional<TeamId> teamId = {});
bool HasTarget(int entity, std::optional<TeamId> teamId = {});
bool HasUnitTarget(int entity, TeamId teamId);
/// To the target's position, dead or alive; `NoTargetDistance` when it is gone.
float GetSqrDistanceToTarget(int entity);

/// Moves the owner's place among the attackers from its old target to the new one.
void ChangeTargetIfNotTheSame(AttackTargetOwner& owner, int entityTarget);
void IncrementAttackersCount(const AttackTargetOwner& owner);
void DecrementAttackersCount(const AttackTargetOwner& owner);
void DecrementAttackersCount(int targetEntity);

/// Makes the entity face its target, unless that is well beyond `radius`.
void ForceRotateToTargetIfNear(int entity, const AttackTargetOwner& owner, std::optional<float> radius = {});

}  // namespace TargetHelper

}  // namespace game
