/*
 * Clears contact events at each run and again on destruction, so a system that reads them has to
 * run before this one.
 */
#pragma once

#include "core/System.h"
#include "core/contacts/ContactEvents.h"

namespace game {

/// Deletes the contact events of the frame.
class PhysicsEventsCleanUpSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override { CleanupEvents(); }
  // Events posted since the last Run are still there at this point.
  void Destroy(EcsSystems&) override { CleanupEvents(); }

 private:
  void CleanupEvents();

  Filter<TriggerEnterEvent> triggerEnterEventsFilter;
  Filter<TriggerStayEvent> triggerStayEventsFilter;
  Filter<TriggerExitEvent> triggerExitEventsFilter;
  Filter<CollisionEnterEvent> collisionEnterEventsFilter;
  Filter<CollisionStayEvent> collisionStayEventsFilter;
  Filter<CollisionExitEvent> collisionExitEventsFilter;
};

}  // namespace game
