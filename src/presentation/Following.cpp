/*
 * Carries a follow request over from a request entity to the entity that was made for it.
 */
#include "presentation/Following.h"

#include "battle/movement/Movable.h"
#include "core/spatial/Transformable.h"

namespace game {

void FollowIfRequested(int request, int follower) {
  const auto* asked = FindComponent<AddFollowRequest>(request);
  if (!asked) return;
  const auto followed = Unpack(asked->FollowingPackedEntity);
  // A follower at x 5 beside an entity at x 3 keeps an offset of 2; if the followed entity is
  // gone, the offset is zero.
  const Vec3 offset = followed ? PositionOf(follower) - PositionOf(*followed) : Vec3();
  AddOrGetComponent<Follow>(follower) = {asked->FollowingPackedEntity, offset};
}

}  // namespace game
