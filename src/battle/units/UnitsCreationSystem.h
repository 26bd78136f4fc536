#pragma once

#include "core/System.h"

namespace game {

struct CreateUnitRequest;
struct UnitCreatedEvent;

/// The one place where units come into being: a logic object, with a visual object wired into it.
class UnitsCreationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void ProcessCreateUnitRequests();

  Filter<CreateUnitRequest> createUnitRequestsFilter;
  Filter<UnitCreatedEvent> unitCreatedEventsFilter;
};

}  // namespace game
