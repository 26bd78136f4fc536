/*
 * Places each follower at the followed entity's position plus `Offset` in world axes, so the
 * offset doesn't turn with it, and drops `Follow` once that entity no longer unpacks.
 */
#include "battle/movement/FollowingSystem.h"

#include "battle/movement/Movable.h"
#include "core/spatial/Transformable.h"

namespace game {

void FollowingSystem::Run(EcsSystems&) {
  for (int entity : *followers) {
    const auto& follow = GetComponent<Follow>(entity);
    if (const auto followed = Unpack(follow.FollowingPackedEntity)) {
      TransformOf(entity).SetPosition(PositionOf(*followed) + follow.Offset);
    } else {
      RemoveComponent<Follow>(entity);
    }
  }
}

}  // namespace game
