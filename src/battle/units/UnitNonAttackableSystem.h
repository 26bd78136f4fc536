#pragma once

#include "core/System.h"

namespace game {

struct Dead;
struct NonAttackable;
struct Unit;

/// Makes new units attackable once they stand between the two building lines.
class UnitNonAttackableSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Unit, NonAttackable, Without<Dead>> unitsFilter;
};

}  // namespace game
