/*
 * Deletes the entities that carry contact events, whole entities rather than the components alone,
 * through one filter for each kind.
 */
#include "core/contacts/PhysicsEventsCleanUpSystem.h"

namespace game {

void PhysicsEventsCleanUpSystem::CleanupEvents() {
  RemoveAllEntities(*triggerEnterEventsFilter);
  RemoveAllEntities(*triggerStayEventsFilter);
  RemoveAllEntities(*triggerExitEventsFilter);
  RemoveAllEntities(*collisionEnterEventsFilter);
  RemoveAllEntities(*collisionStayEventsFilter);
  RemoveAllEntities(*collisionExitEventsFilter);
}

}  // namespace game
