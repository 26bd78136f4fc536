/*
 * Translates each damage event into requests for other effects, depending on which components the
 * target has. It changes nothing on the target but its request components, and events whose target
 * no longer exists are passed over.
 */
#include "presentation/hits/TakenDamageVisualEffectSystem.h"

#include "battle/camera/CameraSettings.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/Attack.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "engine/scene/SceneObject.h"
#include "presentation/bounce/Bounce.h"
#include "presentation/flash/Flashable.h"
#include "presentation/haptics/Vibration.h"

namespace game {

namespace {

// A building must have an `AttackTargetCustomPoint` with its point set. The heavy vibration comes
// with a hit on either side's building, the camera shake only with one on the player's.
void ShowBuildingHit(int building) {
  FactoryHelper::Produce(PrefabId::VfxDamageDebris,
                         GetComponent<AttackTargetCustomPoint>(building).AttackPoint->Position());
  Post(PlayVibrationRequest{VibrationType::Heavy});
  if (TeamHelper::IsInTeam(building, TeamId::Player)) Post(CameraShakeRequest{});
}

}  // namespace

void TakenDamageVisualEffectSystem::Run(EcsSystems&) {
  for (int entity : *hits) {
    const auto& hit = GetComponent<DamageTakenEvent>(entity);
    const auto target = Unpack(hit.Target);
    // Despite its name, the flag turns off the bounce and the building effects as well as the
    // flash.
    if (!target || hit.IsFlashEffectDisabled) continue;
    // Several hits on one target in the same run share a single request, hence add or get.
    if (Has<Flashable>(*target)) AddOrGetComponent<StartFlashingRequest>(*target);
    if (Has<Bounce>(*target)) AddOrGetComponent<BounceStartRequest>(*target);
    if (Has<Building>(*target)) ShowBuildingHit(*target);
  }
}

}  // namespace game
