#pragma once

#include "core/System.h"

namespace game {

struct Dead;
struct Unit;

/// Gives every living unit of both teams the numbers of its type in the current level of the dungeon.
class ApplyUndeadDungeonUnitsParametersSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Unit, Without<Dead>> unitsFilter;
};

}  // namespace game
