/*
 * Keeps a single time booster entity, whose packed handle tells whether it exists yet. `Init` or a
 * later `Run` creates it once enough battles have paid. An `ApplyEvent` then makes it `Active`,
 * and battle frames use up its time while writing `TimeSpeedMultiplier` into the shared
 * `RuntimeData`.
 */
#include "economy/boosters/TimeSpeedEffectSystem.h"

#include "core/lifecycle/Lifecycle.h"
#include "economy/boosters/Boosters.h"
#include "flow/data/EconomicsData.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

const TimeSpeedBoosterData& TimeSpeedTuning() { return Shared<EconomicsData>::Get().TimeSpeedBooster; }

}  // namespace

void TimeSpeedEffectSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  if (!IsOpenEffect()) return;
  const int entity = CreateTimeSpeedEffect();
  // A saved effect comes back as `Active` with the time it had left; going through `ApplyEvent`
  // would refill it.
  for (const ActiveEffectSaveContent& saved : Shared<SaveData>::Get().ActiveEffects) {
    if (saved.Type != ActiveEffectType::TimeSpeed) continue;
    GetComponent<TimeSpeedEffect>(entity).TimeLeft = saved.TimeLeft;
    AddOrGetComponent<Active>(entity);
  }
}

void TimeSpeedEffectSystem::Run(EcsSystems&) {
  const RuntimeData& runtime = Shared<RuntimeData>::Get();
  const std::optional<int> entity = Unpack(timeSpeedEffectPackedEntity);
  if (!entity) {
    // Once `Init` has passed, the offer can appear only while the next state is the base.
    if (runtime.NextGameplayState == GameplayState::Base && IsOpenEffect()) CreateTimeSpeedEffect();
    return;
  }
  if (Has<ApplyEvent>(*entity)) Apply(*entity);
  if (runtime.GameplayState == GameplayState::Battle && Has<Active>(*entity)) CountDown(*entity);
}

bool TimeSpeedEffectSystem::IsOpenEffect() const {
  return Shared<SaveData>::Get().ProfitableBattleCount >= TimeSpeedTuning().ActivateBattleCount;
}

int TimeSpeedEffectSystem::CreateTimeSpeedEffect() {
  const int entity = Post(TimeSpeedEffect{});
  timeSpeedEffectPackedEntity = Pack(entity);
  Shared<HudService>::Get().ShowHudElement(HudElementType::TimeSpeedBooster);
  return entity;
}

void TimeSpeedEffectSystem::Apply(int entity) const {
  AddOrGetComponent<Active>(entity);
  // Sets the time instead of adding to it: with 10 seconds left of 60, a second use gives 60, not
  // 70.
  GetComponent<TimeSpeedEffect>(entity).TimeLeft = TimeSpeedTuning().TimeInSeconds;
  SoundHelper::PlayUiSound(SoundId::UiButtonActivated);
  RemoveComponent<ApplyEvent>(entity);
}

void TimeSpeedEffectSystem::CountDown(int entity) const {
  float& timeLeft = GetComponent<TimeSpeedEffect>(entity).TimeLeft;
  float& multiplier = Shared<RuntimeData>::Get().TimeSpeedMultiplier;
  // The frame that reaches 0 still writes the boosted multiplier; the next battle frame takes the
  // other branch, restores 1 and ends the effect.
  if (timeLeft > 0) {
    timeLeft = std::max(timeLeft - FrameTime(), 0.0f);
    multiplier = TimeSpeedTuning().Multiplier;
  } else {
    multiplier = 1;
    RemoveComponent<Active>(entity);
  }
}

}  // namespace game
