/*
 * Plays scale pulses as tweens, with BounceInProgress marking the entities that have one running.
 * Run turns activations into requests, then starts, continues and stops bounces, so a stop wins
 * over a start from the same run.
 */
#include "presentation/bounce/BounceSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"

namespace game {

namespace {

void Start(int entity) {
  auto& bounce = GetComponent<Bounce>(entity);
  SceneObject& target = *bounce.TargetTransform;
  // With a scale of 1 and a ScaleTarget of 0.2, the peak is 1.2 when added and 0.2 otherwise.
  const Vec3 scale = bounce.ScaleTarget + (bounce.IncreaseScaleTarget ? target.LocalScale() : Vec3());
  // A pulse is two legs, so a BounceCount of 3 makes 6 loops; the even number brings the object
  // back to its starting scale.
  bounce.BounceTween =
      TweenScale(target, scale, bounce.Duration).Looped(bounce.BounceCount * 2, LoopType::Yoyo).Kept();
  AddComponent<BounceInProgress>(entity);
}

void Stop(int entity) {
  GetComponent<Bounce>(entity).BounceTween.CompleteAndKill();
  RemoveComponent<BounceInProgress>(entity);
}

void Continue(int entity) {
  auto& bounce = GetComponent<Bounce>(entity);
  if (Has<DestroyRequest>(entity)) return Stop(entity);
  if (!bounce.BounceTween.IsComplete()) return;
  if (!bounce.IsLoop) return Stop(entity);
  // Counts from the end of the tween: with a delay of 1 and frames of 0.4 seconds, the third frame
  // restarts it.
  bounce.CurrentDelayLoop += FrameTime();
  if (bounce.CurrentDelayLoop < bounce.DelayLoopDuration) return;
  bounce.CurrentDelayLoop = 0;
  bounce.BounceTween.Restart();
}

}  // namespace

void BounceSystem::Run(EcsSystems&) {
  FollowActivation();
  for (int entity : *starting) Start(entity);
  for (int entity : *bouncing) Continue(entity);
  for (int entity : *stopping) Stop(entity);
  RemoveAllComponents<BounceStopRequest>(*stopping);
  // This filter also covers entities that were bouncing already, whose requests would otherwise
  // wait and start another bounce afterwards.
  RemoveAllComponents<BounceStartRequest>(*startRequests);
}

void BounceSystem::Destroy(EcsSystems&) {
  for (int entity : *bouncing) Stop(entity);
}

void BounceSystem::FollowActivation() {
  for (int entity : *activated) {
    const auto& bounce = GetComponent<Bounce>(entity);
    if (bounce.IsStartOnEnable && !bounce.BounceTween) AddOrGetComponent<BounceStartRequest>(entity);
  }
  for (int entity : *deactivated) {
    if (GetComponent<Bounce>(entity).BounceTween) AddOrGetComponent<BounceStopRequest>(entity);
  }
}

}  // namespace game
