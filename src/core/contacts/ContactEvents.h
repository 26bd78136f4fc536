#pragma once

#include "core/Prelude.h"
#include "engine/ecs/Entity.h"

namespace game {

/// A contact between two hybrid objects, on an entity of its own for one frame. Either may be gone by now.
struct ContactEvent {
  /// The one whose view reported the contact.
  PackedEntity SourceEntity;
  PackedEntity IncomingEntity;
};

struct TriggerEnterEvent : ContactEvent {};
struct TriggerStayEvent : ContactEvent {};
struct TriggerExitEvent : ContactEvent {};
struct CollisionEnterEvent : ContactEvent {};
struct CollisionStayEvent : ContactEvent {};
struct CollisionExitEvent : ContactEvent {};

}  // namespace game
