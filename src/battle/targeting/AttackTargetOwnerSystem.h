#pragma once

#include "core/System.h"

namespace game {

struct AttackTargetOwner;
struct Dead;
struct Transformable;

/// Measures the way from each fighter to its target.
class AttackTargetOwnerSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  Filter<AttackTargetOwner, Transformable, Without<Dead>> fighters;
};

}  // namespace game
