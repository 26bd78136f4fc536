#pragma once

#include "core/System.h"

namespace game {

struct ResetAllResourceGeneratorsRequest;
struct ResourceGenerator;

/// Runs the resource generators during a battle.
class ResourceGenerationSystem final : public UpdateSystem {
 public:
  void Run(EcsSystems&) override;

 private:
  void ResetGenerators(bool isIgnoringStartResources);
  void Generate();

  Filter<ResourceGenerator> generators;
  Filter<ResetAllResourceGeneratorsRequest> resetRequests;
};

}  // namespace game
