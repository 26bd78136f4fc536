#pragma once

#include "core/System.h"

namespace game {

struct Movable;
struct NavigationAgentMovement;

/// Hands speeds and destinations to the navigation agents.
class NavigationAgentMovementSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;

 private:
  Filter<Movable, NavigationAgentMovement> movers;
};

}  // namespace game
