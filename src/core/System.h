#pragma once

#include "core/entities/Filter.h"
#include "engine/base/Clock.h"
#include "engine/ecs/EcsSystems.h"

/// What a system is written with: its base class, filters, the entity operations and the frame time.
namespace game {

/// Base of the systems that only initialise. An override of `Init` calls the base first.
class InitSystem : public EcsSystem {
 public:
  void Init(EcsSystems&) override { World = CurrentWorld(); }
  void Run(EcsSystems&) final {}
  void Destroy(EcsSystems&) final {}

 protected:
  Ref<EcsWorld> World;
};

/// Base of the systems that run every frame. An override of `Init` calls the base first.
class UpdateSystem : public EcsSystem {
 public:
  void Init(EcsSystems&) override { World = CurrentWorld(); }
  void Run(EcsSystems&) override = 0;

 protected:
  Ref<EcsWorld> World;
};

}  // namespace game
