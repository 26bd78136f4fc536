#pragma once

#include "battle/units/Unit.h"
#include "core/entities/ComponentProvider.h"

namespace game {

/// Takes the capsule of its own object.
class UnitProvider final : public ComponentProvider<Unit> {
 public:
  void Prepare(HybridEntity& hybridEntity) override;
};

}  // namespace game
