/*
 * Applies a requested gameplay state once per run and clears the request. If several were made
 * before a run, the last one written wins.
 */
#include "flow/state/ChangeGameplayStateSystem.h"

#include "engine/base/Log.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ChangeGameplayStateSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // A state requested before the systems start takes effect at once.
  Run(systems);
}

void ChangeGameplayStateSystem::Run(EcsSystems&) {
  RuntimeData& runtimeData = Shared<RuntimeData>::Get();
  const GameplayState next = std::exchange(runtimeData.NextGameplayState, GameplayState::None);
  if (next == GameplayState::None) return;
  LogInfo("Gameplay state change from {} to {}. Frame: {}", runtimeData.GameplayState, next, FrameCount());
  runtimeData.GameplayState = next;
}

}  // namespace game
