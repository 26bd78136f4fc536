#pragma once

#include <optional>
#include <vector>

#include "core/entities/Filter.h"

namespace game {

enum class TeamId;

/// A filter's attackable entities, sorted along the road. It answers as the unweighted searches of
/// `TargetHelper` did when it was built, but looks only at the neighbourhood, so that a crowd in which
/// everybody searches every frame does not cost the square of its size.
class TargetIndex {
 public:
  void Rebuild(EcsFilter& filter);

  int FindNearestTarget(TeamId teamId, Vec3 position, std::optional<float> maxSqrDistance = {}) const;
  bool IsAnyTargetOnBattleground(TeamId teamId) const;

 private:
  struct Candidate {
    TeamId Team;
    Vec3 AimPoint;
    int Entity;
    /// Its place in the filter, which settles ties.
    int Order;
  };

  /// The order of the list: by team, then along the road. Written out rather than as a pair of keys, so that
  /// the sort and the searches of a crowd compare two numbers.
  static bool IsBefore(const Candidate& candidate, TeamId team, float x) {
    return candidate.Team != team ? candidate.Team < team : candidate.AimPoint.x < x;
  }

  std::vector<Candidate> candidates;
};

}  // namespace game
