/*
 * Points the component at the provider's own object, and does so before the base class prepares
 * the entity with it.
 */
#pragma once

#include "core/entities/ComponentProvider.h"
#include "core/spatial/Transformable.h"

namespace game {

class TransformableProvider final : public ComponentProvider<Transformable> {
 public:
  void Prepare(HybridEntity& hybridEntity) override {
    Component.Transform = Object();
    ComponentProvider::Prepare(hybridEntity);
  }
};

}  // namespace game
