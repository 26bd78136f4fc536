#pragma once

#include "core/System.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Transformable.h"
#include "presentation/healthbars/HealthBar.h"

namespace game {

/// Hangs a bar over every living `HealthBarOwner`, keeps it up to date, and takes it away with its owner.
class HealthBarIndicatorSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<HealthBarOwner, Without<Dead>> owners;
  Filter<Transformable, HealthBarIndicator> bars;
};

}  // namespace game
