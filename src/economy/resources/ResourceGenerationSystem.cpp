/*
 * Adds resources over time during a battle and carries out requests to restart the generators.
 * Requests are handled in any gameplay state, and before generating, so new time counts from zero.
 */
#include "economy/resources/ResourceGenerationSystem.h"

#include "economy/eras/ErasData.h"
#include "economy/resources/ResourceGenerator.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ResourceGenerationSystem::Run(EcsSystems&) {
  for (int request : *resetRequests) {
    ResetGenerators(GetComponent<ResetAllResourceGeneratorsRequest>(request).IsIgnoringStartResources);
    Dispose(request);
  }
  if (Shared<RuntimeData>::Get().GameplayState == GameplayState::Battle) Generate();
}

void ResourceGenerationSystem::ResetGenerators(bool isIgnoringStartResources) {
  for (int entity : *generators) GetComponent<ResourceGenerator>(entity).CurrentGeneratingTime = 0;
  const BigDouble food = isIgnoringStartResources ? BigDouble::Zero : PlayerEra().StartFood;
  Shared<RuntimeData>::Get().ChangeResourceValue(ResourceType::Food, food);
}

void ResourceGenerationSystem::Generate() {
  auto& runtimeData = Shared<RuntimeData>::Get();
  for (int entity : *generators) {
    auto& generator = GetComponent<ResourceGenerator>(entity);
    // With a multiplier of 2 and frames of 0.5 seconds, a unit that takes 2 seconds comes every
    // second frame.
    generator.CurrentGeneratingTime += FrameTime() * runtimeData.TimeSpeedMultiplier;
    if (generator.CurrentGeneratingTime < generator.GeneratingTime) continue;
    // A full stock keeps the time that has passed, so the next unit comes as soon as there is
    // room.
    if (runtimeData.GetResourceValue(generator.ResourceType) >= generator.MaxValue) continue;
    generator.CurrentGeneratingTime = 0;
    runtimeData.IncrementResourceValue(generator.ResourceType, 1);
  }
}

}  // namespace game
