/*
 * Brings each living fighter's `VectorToTarget` and `DistanceToTarget` up to date, so readers get
 * the values of the last run.
 */
#include "battle/targeting/AttackTargetOwnerSystem.h"

#include "battle/targeting/TargetHelper.h"
#include "core/spatial/Transformable.h"

namespace game {
namespace {

Vec3 WayToTarget(Vec3 from, int target) {
  const Vec3 way = TargetHelper::AimPointOf(target) - from;
  const auto* custom = FindComponent<AttackTargetCustomShape>(target);
  switch (const TargetShapeType shape = custom ? custom->TargetShapeType : TargetShapeType::Circle) {
    case TargetShapeType::Circle: return way;
    // Only the x part counts: a wall that lies (10, 0, 4) from the fighter is 10 away, not about
    // 10.8.
    case TargetShapeType::Wall: return {way.x, 0, 0};
    default: throw std::logic_error(fmt::format("Unknown shape type: {0}", shape));
  }
}

}  // namespace

void AttackTargetOwnerSystem::Run(EcsSystems&) {
  for (int entity : *fighters) {
    auto& owner = GetComponent<AttackTargetOwner>(entity);
    if (const auto target = TargetHelper::TryGetTarget(owner)) {
      owner.VectorToTarget = WayToTarget(PositionOf(entity), *target);
      owner.DistanceToTarget = glm::length(owner.VectorToTarget);
    } else {
      // The vector keeps its last value here, so the distance is what tells that there is no
      // target.
      owner.DistanceToTarget = AttackTargetOwner::NoTargetDistance;
    }
  }
}

}  // namespace game
