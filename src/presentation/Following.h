#pragma once

#include "core/Prelude.h"
#include "engine/ecs/Entity.h"

namespace game {

/// Beside the request for a popup text or an emoji: what it makes rides along with that entity.
struct AddFollowRequest {
  PackedEntity FollowingPackedEntity;
};

/// Makes `follower` keep its present place beside the entity that `request` asks to follow, if it does.
void FollowIfRequested(int request, int follower);

}  // namespace game
