#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {

/// Turns a countdown that has run out into a destroy or death mark.
class LifetimeSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Lifetime, Without<Dead>> lifetimeEntities;
};

}  // namespace game
