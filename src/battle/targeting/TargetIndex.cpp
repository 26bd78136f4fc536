/*
 * Takes a snapshot of the attackable entities, sorted by team and then by x, and searches it
 * outwards from the asker's x. Entities that move, die or change team afterwards are seen as they
 * were until the next `Rebuild`.
 */
#include "battle/targeting/TargetIndex.h"

#include "battle/targeting/TargetHelper.h"
#include "core/spatial/Team.h"

namespace game {

void TargetIndex::Rebuild(EcsFilter& filter) {
  candidates.clear();
  for (int entity : filter) {
    if (Has<NonAttackable>(entity)) continue;
    const int order = static_cast<int>(candidates.size());
    candidates.push_back({TeamHelper::GetTeamId(entity), TargetHelper::AimPointOf(entity), entity, order});
  }
  // The sort may reorder equal entries, which is why each keeps its `Order`.
  std::ranges::sort(candidates, [](const Candidate& first, const Candidate& second) {
    return IsBefore(first, second.Team, second.AimPoint.x);
  });
}

int TargetIndex::FindNearestTarget(TeamId teamId, Vec3 position, std::optional<float> maxSqrDistance) const {
  const Candidate* nearest = nullptr;
  float best = maxSqrDistance.value_or(std::numeric_limits<float>::max());
  const auto searchOutwards = [&](auto next, auto end) {
    for (; next != end && next->Team == teamId; ++next) {
      const Vec3 way = next->AimPoint - position;
      // Entries only get farther in x, so none beyond this one can win: with a best of 9, a gap of
      // 4 gives 16 and ends the search. An equal gap goes on, as a tie may still win by `Order`.
      if (way.x * way.x > best) return;
      const float score = SqrLength(way);
      if (score < best || (score == best && nearest && next->Order < nearest->Order)) {
        best = score;
        nearest = &*next;
      }
    }
  };
  const auto start = std::ranges::partition_point(
      candidates, [&](const Candidate& candidate) { return IsBefore(candidate, teamId, position.x); });
  searchOutwards(start, candidates.end());
  // The reversed iterator begins just before `start`, so no entry is visited twice.
  searchOutwards(std::make_reverse_iterator(start), candidates.rend());
  return nearest ? nearest->Entity : EcsEntity::None;
}

bool TargetIndex::IsAnyTargetOnBattleground(TeamId teamId) const {
  return std::ranges::binary_search(candidates, teamId, {}, &Candidate::Team);
}

}  // namespace game
