/*
 * Grows objects from zero scale with a tween. Run starts what was requested, then finishes the
 * tweens that are complete or whose entity is to be destroyed; the Appearable mark leads from one
 * step to the other.
 */
#include "presentation/appear/VisualAppearableSystem.h"

#include "core/lifecycle/Lifecycle.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "engine/tween/ObjectTweens.h"

namespace game {

namespace {

void FinishAppearing(int entity) {
  // Completed before it is killed, so that an object cut short is left at full size instead of
  // partly grown.
  GetComponent<VisualAppearable>(entity).AppearTween.CompleteAndKill();
  RemoveComponent<Appearable>(entity);
}

}  // namespace

void VisualAppearableSystem::Run(EcsSystems&) {
  for (int entity : *requests) {
    StartAppearing(entity);
    RemoveComponent<AppearAnimationRequest>(entity);
  }
  for (int entity : *appearing) {
    if (GetComponent<VisualAppearable>(entity).AppearTween.IsComplete() || Has<DestroyRequest>(entity)) {
      FinishAppearing(entity);
    }
  }
}

void VisualAppearableSystem::Destroy(EcsSystems&) {
  pendingEffects.End();
  for (int entity : *appearing) FinishAppearing(entity);
}

void VisualAppearableSystem::StartAppearing(int entity) {
  auto& appearable = GetComponent<VisualAppearable>(entity);
  SceneObject& object = TransformOf(entity);
  // A repeated request may find a tween still running, and two of them would write the same scale.
  appearable.AppearTween.Kill();
  // Set at once because the tween waits for AppearDelay; until then the object would stand there
  // at its old size.
  object.SetLocalScale(Vec3(0));
  appearable.AppearTween = TweenScale(object, 1, appearable.AppearDuration)
                               .Eased(appearable.AppearEase)
                               .Delayed(appearable.AppearDelay)
                               .Kept();
  AddOrGetComponent<Appearable>(entity);

  if (appearable.AppearVfxPrefabId == PrefabId::None) return;
  // The effect and the position are copied, so the delayed call does not depend on the object
  // still being there.
  const auto produceEffect = [effect = appearable.AppearVfxPrefabId, position = object.Position()] {
    FactoryHelper::Produce(effect, position);
  };
  CallAfter(pendingEffects, appearable.AppearDelay, produceEffect).Unscaled();
}

}  // namespace game
