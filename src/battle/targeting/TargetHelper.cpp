/*
 * Scores the entities of a filter to find a target, and reads and changes the target held in an
 * `AttackTargetOwner`. The two halves meet in `AttackLockedTarget`: changing a target moves one
 * attacker from the old entity's count to the new one's, and the weighted searches read that count
 * to spread attackers out. Distances in the searches are squared, while the owner's measured
 * `DistanceToTarget` is not.
 */
#include "battle/targeting/TargetHelper.h"

#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"

namespace game {
namespace {

constexpr float Farthest = std::numeric_limits<float>::max();
constexpr float WeightOfAttacker = 1.5f;
constexpr float FacingRadiusFactor = 1.5f;

// Gives 1 without attackers and grows by 1.5 with each: two attackers make 2 * 1.5 + 1 = 4. It
// scales squared distances, so a factor of 4 makes an entity seem twice as far to the nearest
// search.
float AttackersFactor(int entity) {
  const auto* locked = FindComponent<AttackLockedTarget>(entity);
  return locked ? locked->AttackersCount * WeightOfAttacker + 1 : 1;
}

bool IsAttackable(int entity, TeamId teamId) {
  return TeamHelper::IsInTeam(entity, teamId) && !Has<NonAttackable>(entity);
}

}  // namespace

Vec3 TargetHelper::AimPointOf(int entity) {
  const auto* custom = FindComponent<AttackTargetCustomPoint>(entity);
  return custom ? custom->AttackPoint->Position() : PositionOf(entity);
}

int TargetHelper::FindNearestTarget(EcsFilter& filter, TeamId teamId, Vec3 position,
                                    std::optional<float> maxSqrDistance, bool isConsideringAttackersCount) {
  int nearest = EcsEntity::None;
  float bestScore = maxSqrDistance.value_or(Farthest);
  for (int entity : filter) {
    if (!IsAttackable(entity, teamId)) continue;
    const float factor = isConsideringAttackersCount ? AttackersFactor(entity) : 1;
    // The limit applies to the weighted score. At a distance of 5 with two attackers the score is
    // 4 * 25 = 100, so a limit of 64 leaves the entity out although 25 is below it.
    const float score = factor * SqrLength(AimPointOf(entity) - position);
    if (score >= bestScore) continue;
    bestScore = score;
    nearest = entity;
  }
  return nearest;
}

int TargetHelper::FindFarthestTarget(EcsFilter& filter, TeamId teamId, Vec3 position,
                                     std::optional<float> maxSqrDistance) {
  int farthest = EcsEntity::None;
  float bestScore = -Farthest;
  for (int entity : filter) {
    if (!TeamHelper::IsInTeam(entity, teamId)) continue;
    // Dividing makes a crowded entity less attractive here, where the highest score wins. At a
    // distance of 10 with two attackers the score is 100 / 4 = 25, which passes a limit of 36. The
    // distance is to the position, not to the aim point.
    const float score = SqrLength(PositionOf(entity) - position) / AttackersFactor(entity);
    if (score <= bestScore || score >= maxSqrDistance.value_or(Farthest)) continue;
    bestScore = score;
    farthest = entity;
  }
  return farthest;
}

void TargetHelper::FindTargetsInRadius(EcsFilter& filter, TeamId teamId, Vec3 center, float sqrRadius,
                                       std::vector<int>& targetEntities) {
  // The caller's list is emptied first, so one list can serve many searches.
  targetEntities.clear();
  for (int entity : filter) {
    const auto* team = FindComponent<Team>(entity);
    if (team && team->Id != teamId) continue;
    if (SqrLength(PositionOf(entity) - center) <= sqrRadius) targetEntities.push_back(entity);
  }
}

bool TargetHelper::IsAnyTargetOnBattleground(EcsFilter& filter, TeamId teamId) {
  for (int entity : filter) {
    if (IsAttackable(entity, teamId)) return true;
  }
  return false;
}

std::optional<int> TargetHelper::TryGetTarget(const AttackTargetOwner& owner, std::optional<TeamId> teamId) {
  const auto target = Unpack(owner.Target);
  // The entity must be unpacked before its components are looked at. Without a `teamId`, a target
  // of any team will do.
  if (!target || Has<Dead>(*target) || (teamId && !TeamHelper::IsInTeam(*target, *teamId))) {
    return std::nullopt;
  }
  return target;
}

std::optional<int> TargetHelper::TryGetTarget(int entity, std::optional<TeamId> teamId) {
  return TryGetTarget(GetComponent<AttackTargetOwner>(entity), teamId);
}

bool TargetHelper::HasTarget(const AttackTargetOwner& owner, std::optional<TeamId> teamId) {
  return TryGetTarget(owner, teamId).has_value();
}

bool TargetHelper::HasTarget(int entity, std::optional<TeamId> teamId) {
  return TryGetTarget(entity, teamId).has_value();
}

bool TargetHelper::HasUnitTarget(int entity, TeamId teamId) {
  const auto target = TryGetTarget(entity, teamId);
  return target && Has<Unit>(*target);
}

float TargetHelper::GetSqrDistanceToTarget(int entity) {
  const auto target = Unpack(GetComponent<AttackTargetOwner>(entity).Target);
  // The fallback is the plain constant, not its square, so it can be compared with
  // `NoTargetDistance` directly. The measure ignores custom aim points and shapes, unlike
  // `DistanceToTarget`.
  return target ? SqrLength(PositionOf(*target) - PositionOf(entity)) : AttackTargetOwner::NoTargetDistance;
}

void TargetHelper::ChangeTargetIfNotTheSame(AttackTargetOwner& owner, int entityTarget) {
  // Choosing the same target again must not count the owner twice.
  if (Unpack(owner.Target) == entityTarget) return;
  // This has to come before the assignment, because the decrement finds the old target through
  // `owner.Target`. Only a living old target has its count lowered.
  if (HasTarget(owner)) DecrementAttackersCount(owner);
  owner.Target = Pack(entityTarget);
  IncrementAttackersCount(owner);
}

// Counts the owner on whatever `Target` holds now, so the target must be set beforehand. The first
// attacker adds the component, which starts at 0. Nothing is counted when the target is gone.
void TargetHelper::IncrementAttackersCount(const AttackTargetOwner& owner) {
  if (const auto target = Unpack(owner.Target)) {
    ++AddOrGetComponent<AttackLockedTarget>(*target).AttackersCount;
  }
}

void TargetHelper::DecrementAttackersCount(const AttackTargetOwner& owner) {
  if (const auto target = Unpack(owner.Target)) DecrementAttackersCount(*target);
}

// Each call must match an earlier increment, since the count has no lower limit here and the
// searches weigh by it.
void TargetHelper::DecrementAttackersCount(int targetEntity) {
  --AddOrGetComponent<AttackLockedTarget>(targetEntity).AttackersCount;
}

void TargetHelper::ForceRotateToTargetIfNear(int entity, const AttackTargetOwner& owner,
                                             std::optional<float> radius) {
  const auto target = TryGetTarget(owner);
  // Uses the distance from the last measurement, not a fresh one. A radius of 4 lets the entity
  // turn to a target up to 6 away; without a radius any valid target will do.
  if (!target || (radius && owner.DistanceToTarget > FacingRadiusFactor * *radius)) return;
  AddOrGetComponent<ForcedUnitLookDirection>(entity).LookTargetPoint = PositionOf(*target);
}

}  // namespace game
