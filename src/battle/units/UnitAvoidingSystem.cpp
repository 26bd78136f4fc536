/*
 * Looks ahead of each avoiding unit with a ray and starts a timer of 0.3 seconds when it meets a
 * living team mate. While the timer runs it is only counted down, and no ray is cast until it has
 * reached zero or less.
 */
#include "battle/units/UnitAvoidingSystem.h"

#include "battle/movement/Movable.h"
#include "battle/units/Unit.h"
#include "core/entities/HybridEntity.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float EyeHeight = 0.75f;
constexpr float AvoidingDuration = 0.3f;

bool IsTeamMateAhead(int entity, float distance) {
  const Vec3 direction = GetComponent<LinearMovement>(entity).Direction;
  const auto hit = Physics::Get().CastRay(PositionOf(entity) + AxisUp * EyeHeight, direction, distance);
  const auto* hybrid = hit ? hit->Collider->Object().FindComponent<HybridEntity>() : nullptr;
  // A miss and a hit on an object without a `HybridEntity` both end as `None`.
  const int other = hybrid ? hybrid->Entity() : EcsEntity::None;
  // The unit's own collider does not count as a mate.
  return other != entity && Has<Unit>(other) && !Has<Dead>(other) && TeamHelper::IsSameTeam(entity, other);
}

}  // namespace

void UnitAvoidingSystem::Run(EcsSystems&) {
  for (int entity : *avoiders) {
    auto& avoiding = GetComponent<UnitAvoiding>(entity);
    if (avoiding.AvoidingTime > 0) {
      avoiding.AvoidingTime -= FrameTime();
    } else if (IsTeamMateAhead(entity, avoiding.Radius)) {
      avoiding.AvoidingTime = AvoidingDuration;
    }
  }
}

}  // namespace game
