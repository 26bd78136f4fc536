/*
 * Carries a swing through its states, shared by melee and ranged attacks. `StartSwing` enters the
 * active phase and restarts the clip; the clip's events then move the state to the tail and to
 * finished, and are passed on to the derived class. `IsAvailable` reads that state to decide
 * whether the unit may leave, and `OnExit` resets it.
 */
#include "battle/abilities/BaseAttackAbility.h"

#include "battle/movement/Movable.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/targeting/TargetIndex.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHelper.h"
#include "battle/units/UnitsSettingsData.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Transformable.h"
#include "engine/physics/PhysicsBody.h"
#include "presentation/animation/Animatable.h"
#include "presentation/sound/SoundHelper.h"

namespace game {
namespace {

/// A fighting unit is heavy, so that those who walk up behind it do not push it away.
constexpr float FightingMass = 500;
constexpr float WalkingMass = 80;

void FaceTarget(int entity) {
  TargetHelper::ForceRotateToTargetIfNear(entity, GetComponent<AttackTargetOwner>(entity),
                                          GetComponent<Attack>(entity).Radius);
}

}  // namespace

// An active swing holds on even if its target is gone, because the answer comes before any look at
// the target.
bool BaseAttackAbility::IsAvailable(int entity) const {
  const auto& attack = GetComponent<Attack>(entity);
  if (attack.State == AttackState::ActivePhase) return true;

  const auto& owner = GetComponent<AttackTargetOwner>(entity);
  const auto target = TargetHelper::TryGetTarget(owner, TeamHelper::GetTargetTeamId(entity, TargetType));
  // A target exactly at the radius is in reach; `FindAndPursuitTargetAbility` asks for a greater
  // distance, so the two never claim the same target at once.
  const bool isInReach = target && owner.DistanceToTarget <= attack.Radius;
  switch (attack.State) {
    // After each swing at a building, the list chooses again.
    case AttackState::Finished: return isInReach && !Has<Building>(*target);
    // In the tail, another target close by is enough to stay. With a radius of 2 and a factor of
    // 1.5, one at 2.8 keeps the unit here although its own target is out of reach.
    case AttackState::Tail: {
      const float tailRadius = attack.Radius * Shared<UnitsSettingsData>::Get().TailRadiusFactor;
      return isInReach || FindTargetWithin(entity, tailRadius) != EcsEntity::None;
    }
    default: return isInReach;
  }
}

void BaseAttackAbility::OnStart(int entity) const {
  FaceTarget(entity);
  GetComponent<PhysicsBodyOwner>(entity).PhysicsBody->SetMass(FightingMass);
  StartSwing(entity);
}

// Events come last, so a swing that finishes now is followed by a new one only next frame, after
// `IsAvailable` has judged the finished state.
void BaseAttackAbility::Execute(int entity) const {
  if (GetComponent<Attack>(entity).State == AttackState::Finished) StartSwing(entity);
  FaceTarget(entity);
  ProcessAnimationEvents(entity);
}

void BaseAttackAbility::OnExit(int entity) const {
  // Left in the active phase, a swing that was broken off would make the ability available without
  // a target.
  GetComponent<Attack>(entity).State = AttackState::None;
  RemoveComponent<ForcedUnitLookDirection>(entity);
  SetAnimationSpeed(entity, 1);
  GetComponent<PhysicsBodyOwner>(entity).PhysicsBody->SetMass(WalkingMass);
}

// The index takes the radius squared: 3 is passed as 9.
int BaseAttackAbility::FindTargetWithin(int entity, float radius) const {
  const TeamId team = TeamHelper::GetTargetTeamId(entity, TargetType);
  return Shared<TargetIndex>::Get().FindNearestTarget(team, PositionOf(entity), radius * radius);
}

// A unit without a view gets neither effect nor sound; one without an effect prefab still gets its
// sound.
void BaseAttackAbility::CreateAttackEffects(int entity) {
  const UnitView* view = UnitHelper::FindView(entity);
  if (!view) return;
  if (view->AttackEffectPrefabId != PrefabId::None) {
    FactoryHelper::Produce(view->AttackEffectPrefabId, GetComponent<Attack>(entity).AttackPoint->Position());
  }
  SoundHelper::PlaySound(view->HitSoundId, Pack(entity));
}

// A greater `Speed` means a slower swing: an `AnimationTime` of 1.2 with a `Speed` of 0.6 plays at
// 2, with 1.2 at 1.
void BaseAttackAbility::StartSwing(int entity) const {
  auto& attack = GetComponent<Attack>(entity);
  attack.State = AttackState::ActivePhase;
  // For every swing, because the time speed may change in the course of a long duel.
  SetAnimationSpeed(entity, attack.AnimationTime / attack.Speed);
  StartAttackAnimation(entity);
}

// `Animate` would leave the clip of the last swing as it is, and no new events would follow.
void BaseAttackAbility::StartAttackAnimation(int entity) const { Restart(entity, animationHash, 0.15f); }

// The filter holds the events of all units, so each is matched by its source. The state changes
// before the derived class hears of the event.
void BaseAttackAbility::ProcessAnimationEvents(int entity) const {
  const PackedEntity self = Pack(entity);
  for (int eventEntity : *animationEventsFilter) {
    const auto& event = GetComponent<AnimationEvent>(eventEntity);
    if (event.SourceEntity != self) continue;
    if (event.EventName == "AttackTailStarted") GetComponent<Attack>(entity).State = AttackState::Tail;
    if (event.EventName == "AttackFinished") GetComponent<Attack>(entity).State = AttackState::Finished;
    OnAnimationEvent(entity, event.EventName);
  }
}

}  // namespace game
