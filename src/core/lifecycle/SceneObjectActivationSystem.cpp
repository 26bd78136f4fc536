/*
 * Switches scene objects on and off as requested and keeps the Active component in step. Immediate
 * requests are handled at Init and in every frame, delayed ones count down in Run. A request is
 * removed once it is carried out, so it acts a single time.
 */
#include "core/lifecycle/SceneObjectActivationSystem.h"

#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"

namespace game {

namespace {

void Activate(int entity) {
  ObjectOf(entity).SetActive(true);
  AddOrGetComponent<Active>(entity);
}

}  // namespace

void SceneObjectActivationSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  ProcessRequests();
}

void SceneObjectActivationSystem::Run(EcsSystems&) {
  ProcessRequests();
  if (Shared<RuntimeData>::Get().GameplayState == GameplayState::Battle) ProcessDelayedRequests();
}

void SceneObjectActivationSystem::ProcessRequests() {
  for (int entity : *activateFilter) {
    Activate(entity);
    RemoveComponent<ActivateSceneObjectRequest>(entity);
  }
  // This loop has to stay second: for an entity with both requests it undoes what Activate did.
  for (int entity : *deactivateFilter) {
    ObjectOf(entity).SetActive(false);
    RemoveComponent<Active>(entity);
    RemoveComponent<DeactivateSceneObjectRequest>(entity);
  }
}

void SceneObjectActivationSystem::ProcessDelayedRequests() {
  for (int entity : *activateAfterTimeFilter) {
    float& timeLeft = GetComponent<ActivateSceneObjectAfterTimeRequest>(entity).CurrentTime;
    timeLeft -= FrameTime();
    // With 0.5 left and frames of 0.2, the object is switched on in the third frame, at -0.1.
    if (timeLeft > 0) continue;
    Activate(entity);
    RemoveComponent<ActivateSceneObjectAfterTimeRequest>(entity);
  }
}

}  // namespace game
