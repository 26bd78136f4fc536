#pragma once

#include "core/System.h"

namespace game {

/// Starts the scene's factory and gives an entity to every object placed in the scene. First in every list.
class HybridEntitiesFlowSystem final : public InitSystem {
 public:
  void Init(EcsSystems& systems) override;

 private:
  void InitHybridEntityFactory();
  static void RegisterExistingOnSceneHybridEntities();
};

}  // namespace game
