#include "battle/abilities/UndeadRisenAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/movement/Movable.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHelper.h"
#include "core/pools/FactoryHelper.h"
#include "core/spatial/Transformable.h"
#include "engine/base/Clock.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/model/Outline.h"
#include "flow/state/RuntimeData.h"
#include "presentation/sound/SoundHelper.h"

namespace game {
namespace {

constexpr float RisenHeight = 0.05f;
/// How far the unit rises before its outline starts to show.
constexpr float OutlineDelayHeight = 0.1f;
constexpr float MinVisibleAlpha = 0.05f;

void UpdateOutlineColor(int entity, float alpha) {
  const UnitView* view = UnitHelper::FindView(entity);
  if (!view) return;
  view->Outline->Color.A = alpha;
  view->Outline->SetEnabled(alpha > MinVisibleAlpha);
}

}  // namespace

bool UndeadRisenAbility::IsAvailable(int entity) const {
  const auto* undead = FindComponent<UndeadUnit>(entity);
  return undead && !undead->IsRisen;
}

void UndeadRisenAbility::OnStart(int entity) const {
  Animate(entity, UndeadRisenAnimationHash, 0.25f);
  GetComponent<PhysicsBodyOwner>(entity).PhysicsBody->SetKinematic(true);
  StandStill(entity);

  auto& undead = GetComponent<UndeadUnit>(entity);
  const Vec3 position = PositionOf(entity);
  undead.StartY = position.y + OutlineDelayHeight;
  UpdateOutlineColor(entity, 0);
  FactoryHelper::Produce(undead.RisenVfxPrefabId, {position.x, 0, position.z});
  SoundHelper::PlaySound(undead.RisenSoundId, Pack(entity));
}

void UndeadRisenAbility::Execute(int entity) const {
  auto& undead = GetComponent<UndeadUnit>(entity);
  const float step = undead.RiseSpeed * FrameTime() * Shared<RuntimeData>::Get().TimeSpeedMultiplier;
  Vec3 position = PositionOf(entity);
  // A body keeps its height, so a long frame must not carry it above the ground.
  position.y = std::min(position.y + step, RisenHeight);
  TransformOf(entity).SetPosition(position);
  UpdateOutlineColor(entity, 1 - Clamp01(position.y / undead.StartY));
  undead.IsRisen = position.y >= RisenHeight;
}

void UndeadRisenAbility::OnExit(int entity) const {
  GetComponent<PhysicsBodyOwner>(entity).PhysicsBody->SetKinematic(false);
  UpdateOutlineColor(entity, 1);
  // It rises behind the building line, and would fight unharmed from there if a foe stood within its reach.
  RemoveComponent<NonAttackable>(entity);
}

}  // namespace game
