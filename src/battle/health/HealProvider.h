/*
 * Squares the heal radius before the base class prepares the entity, so a radius of 3 gives 9.
 */
#pragma once

#include "battle/health/Health.h"
#include "core/entities/ComponentProvider.h"

namespace game {

class HealProvider final : public ComponentProvider<Heal> {
 public:
  void Prepare(HybridEntity& hybridEntity) override {
    Component.HealSqrRadius = Component.HealRadius * Component.HealRadius;
    ComponentProvider::Prepare(hybridEntity);
  }
};

}  // namespace game
