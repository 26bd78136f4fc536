/*
 * Turns each creation request into a unit made of two pooled objects, one for logic and one for
 * looks. The logic object is produced and given its row, team and abilities first; then the visual
 * is hung under it and its view's references are copied into the logic components. Health, reward
 * and the creation marks come last, and the request is disposed of.
 */
#include "battle/units/UnitsCreationSystem.h"

#include "battle/abilities/UnitAbilitiesData.h"
#include "battle/damage/RewardOnDamage.h"
#include "battle/health/Health.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitData.h"
#include "core/pools/FactoryHelper.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/model/ModelRenderer.h"
#include "flow/state/RuntimeData.h"
#include "presentation/animation/Animatable.h"
#include "presentation/animation/AnimationEventView.h"
#include "presentation/flash/Flashable.h"
#include "presentation/healthbars/HealthBar.h"

namespace game {
namespace {

/// Keeps units that spawn together from standing exactly inside each other.
Vec3 Jittered(Vec3 position) {
  constexpr float Jitter = 0.1f;
  position.x += Random().Range(-Jitter, Jitter);
  position.z += Random().Range(-Jitter, Jitter);
  return position;
}

void AttachVisual(HybridEntity& logic, HybridEntity& visual) {
  visual.Object().SetParent(&logic.Object());
  // The parent already stands at the jittered position, so the visual sits at its origin.
  visual.Object().SetLocalPosition({});

  const int entity = logic.Entity();
  const auto& view = GetComponent<UnitView>(visual.Entity());
  view.AnimationEventView->SetHybridEntity(logic);
  for (const auto& renderer : view.FlashableRenderers) {
    // The palette is chosen by team, so the team id must be written to the logic entity before
    // this call.
    renderer->Palette = ToString(TeamHelper::GetTeamId(entity));
  }

  auto& unit = GetComponent<Unit>(entity);
  // The link is a packed handle, so that a visual which is gone can be told from a live one.
  unit.UnitViewEntity = visual.PackedEntity;
  unit.Collider->SetRadius(view.ColliderRadius);
  GetComponent<UnitAvoiding>(entity).Radius = view.AvoidingRadius;
  GetComponent<Animatable>(entity).AnimationController = view.AnimationController;
  GetComponent<HealthBarOwner>(entity).HealthBarPoint = view.HealthBarPoint;
  GetComponent<Flashable>(entity).Renderers = view.FlashableRenderers;
  auto& attack = GetComponent<Attack>(entity);
  attack.AttackPoint = view.AttackPoint;
  attack.AnimationTime = view.AttackAnimationTime;
}

void SetReward(int entity, Price reward) {
  // Without a reward of its own the request leaves the component as it is.
  if (reward == Price::Empty) return;
  reward.Amount *= Shared<RuntimeData>::Get().CardFactor(PassiveCardEffectType::GoldGained);
  GetComponent<RewardOnDamage>(entity).Reward = reward;
}

void CreateUnit(const CreateUnitRequest& request) {
  // The unit keeps a pointer to this row, so the units table must outlive it and must not be
  // rebuilt while it is in use.
  const UnitData& row = *request.UnitData;
  const Vec3 position = Jittered(request.Position);
  HybridEntity& logic = FactoryHelper::Produce(row.PrefabId, position, request.Rotation);
  const int entity = logic.Entity();
  GetComponent<Unit>(entity).UnitData = &row;
  GetComponent<Team>(entity).Id = row.TeamId;
  GetComponent<AbilitiesOwner>(entity).AbilitiesList =
      &Shared<UnitAbilitiesData>::Get()[row.AbilitiesListType];
  AttachVisual(logic, FactoryHelper::Produce(row.VisualPrefabId, position, request.Rotation));

  auto& health = GetComponent<Health>(entity);
  // Takes the maximum that the component holds at this moment, so a pooled unit does not start
  // with the health it last had.
  health.CurrentHealth = health.MaxHealth;
  // The integer range leaves out 2, so the draw is 0 or 1 and units dodge to either side with even
  // odds.
  GetComponent<UnitAvoiding>(entity).IsNeedToAvoidUp = Random().Range(0, 2) == 0;
  SetReward(entity, request.RewardOnDamage);
  // Stays until `UnitNonAttackableSystem` finds the unit between the building limits.
  AddComponent<NonAttackable>(entity);
  AddComponent<UnitCreatedEvent>(entity);
}

}  // namespace

void UnitsCreationSystem::Run(EcsSystems&) {
  // Old events go before new units are made, so each event lasts from its own run to the next one.
  RemoveAllComponents<UnitCreatedEvent>(*unitCreatedEventsFilter);
  ProcessCreateUnitRequests();
}

void UnitsCreationSystem::ProcessCreateUnitRequests() {
  for (int entity : *createUnitRequestsFilter) {
    CreateUnit(GetComponent<CreateUnitRequest>(entity));
    Dispose(entity);
  }
}

}  // namespace game
