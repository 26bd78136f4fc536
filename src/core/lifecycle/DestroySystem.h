#pragma once

#include "core/System.h"
#include "core/entities/HybridEntity.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {

/// Hands every object that has a `DestroyRequest` back to the factory, leaving its effect behind.
class DestroySystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override { ProcessEntitiesToDestroy(); }
  void Destroy(EcsSystems&) override { ProcessEntitiesToDestroy(); }

 private:
  void ProcessEntitiesToDestroy();

  Filter<HybridEntityRef, DestroyRequest> entitiesToDestroyFilter;
};

}  // namespace game
