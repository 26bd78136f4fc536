/*
 * Turns drop requests into coin entities and takes each coin through a jump, a flight and the
 * credit. No field names the stage: a `MovementFinishedEvent` means that the coin has landed, and
 * a complete `MoveSequence` means that it has arrived. Each run serves the requests first and then
 * moves every coin on by at most one stage. The player's stock changes only in the last stage.
 */
#include "economy/coins/BattleRewardSystem.h"

#include "core/lifecycle/Lifecycle.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "economy/coins/BattleReward.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "flow/data/UiData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/items/InMovement.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/currency/BaseResourceLabel.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

constexpr float VanishSeconds = 0.05f;
/// From a coin's foot to its middle.
constexpr float CoinMiddle = 0.5f;

BaseResourceLabel& Counter() {
  return *Shared<HudService>::Get().GetHudElement<BaseResourceLabel>(HudElementType::GoldCollectedResource);
}

/// The place that lies under the counter on the screen, as far from the camera as `position`.
Vec3 PlaceUnderCounter(Vec3 position) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  // The counter is seen by the UI camera and the coin by the main one. Viewport coordinates serve
  // as the common ground between the two.
  const Vec2 onScreen = runtimeData.UiCamera->WorldToViewport(Counter().FlyTransform().Position());
  const float depth = runtimeData.MainCamera->WorldToViewport(position).z;
  // A coin's position is its foot, so the foot goes half a unit lower to bring the middle onto the
  // counter.
  return runtimeData.MainCamera->ViewportToWorld({onScreen, depth}) - AxisUp * CoinMiddle;
}

}  // namespace

void BattleRewardSystem::Run(EcsSystems&) {
  for (int request : *requests) {
    DropCoin(GetComponent<CreateBattleRewardRequest>(request));
    Dispose(request);
  }
  for (int coin : *coins) {
    // Arrival is tested before landing, so a coin whose flight is over is credited and never sent
    // off again.
    if (GetComponent<RewardResource>(coin).MoveSequence.IsComplete()) {
      Credit(coin);
    } else if (Has<MovementFinishedEvent>(coin)) {
      FlyToCounter(coin);
    }
  }
}

void BattleRewardSystem::DropCoin(const CreateBattleRewardRequest& request) {
  const BattleUiData& data = Shared<UiData>::Get().BattleUiData;
  const Vec3 start = request.VisualSpawnPosition;
  const float distance = data.FlyDistanceValue.Random();
  // The curves, read at the spawn coordinates, scale and direct the jump. With x = 3, a distance
  // of 2 and a curve value of 0.5, the coin lands at x = 3 - 2 * 0.5 = 2. Height 0 is the ground.
  const Vec3 landing{start.x - distance * data.XPositionCurve.Evaluate(start.x), 0,
                     start.z - distance * data.ZPositionCurve.Evaluate(start.z)};

  const int coin = FactoryHelper::Produce(PrefabId::CollectedCoinResource, start).Entity();
  GetComponent<RewardResource>(coin).Reward = request.Reward;
  AddComponent(coin, InMovement{.TargetPosition = landing, .MovementType = MovementType::Parabola});
  SoundHelper::PlayUiSound(SoundId::CoinLightSmall);
}

void BattleRewardSystem::FlyToCounter(int coin) {
  const BattleUiData& data = Shared<UiData>::Get().BattleUiData;
  SceneObject& object = ObjectOf(coin);
  // The target is worked out once, here, before the delay, so the flight does not follow a camera
  // that moves later. The shrinking runs beside the flight and ends with it: for a flight of 0.5 s
  // it starts at 0.45 s. `FlyCoinsDuration` must therefore be no shorter than `VanishSeconds`.
  GetComponent<RewardResource>(coin).MoveSequence =
      NewSequence(object)
          .AppendInterval(data.DelayToFlyCoins)
          .Append(TweenPosition(object, PlaceUnderCounter(object.Position()), data.FlyCoinsDuration))
          .Join(TweenScale(object, 0, VanishSeconds).Delayed(data.FlyCoinsDuration - VanishSeconds))
          .Kept();
  // If the event stayed, the next run would start the flight anew.
  RemoveComponent<MovementFinishedEvent>(coin);
}

void BattleRewardSystem::Credit(int coin) {
  auto& resource = GetComponent<RewardResource>(coin);
  resource.MoveSequence.Kill();
  Shared<RuntimeData>::Get().IncrementResourceValue(resource.Reward.ResourceType, resource.Reward.Amount);
  Counter().PlayCollectedAnimation();
  AddOrGetComponent<DestroyRequest>(coin);
}

}  // namespace game
