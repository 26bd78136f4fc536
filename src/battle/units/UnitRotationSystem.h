#pragma once

#include "core/System.h"

namespace game {

struct Dead;
struct Unit;

/// Turns living units smoothly to the point they must face, or else to the way they walk.
class UnitRotationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<Unit, Without<Dead>> unitsFilter;
};

}  // namespace game
