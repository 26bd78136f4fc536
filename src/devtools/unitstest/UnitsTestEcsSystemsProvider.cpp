/*
 * Lists the systems of the units test battle, in the order in which they are added. Shared helpers
 * contribute the opening, fight, movement and closing groups at set places, and the systems
 * between them are named here. InitUnitsTestSessionSystem supplies the fighters and the battle
 * state that the rest work with. Movement of physics bodies is the one system in the fixed update
 * list.
 */
#include "devtools/unitstest/UnitsTestEcsSystemsProvider.h"

#include "battle/camera/CameraShakeSystem.h"
#include "battle/camera/CameraSystem.h"
#include "battle/camera/ChangeCameraSnapshotSystem.h"
#include "battle/damage/RewardOnDamageSystem.h"
#include "battle/movement/PhysicsBodyLinearMovementSystem.h"
#include "battle/session/DecorationSystem.h"
#include "battle/units/ApplyUnitsParametersSystem.h"
#include "battle/units/UnitAvoidingSystem.h"
#include "battle/units/UnitsCreationSystem.h"
#include "battle/units/UnitsDestructionSystem.h"
#include "battle/units/UnitsNavigationSystem.h"
#include "core/timers/TimerSystem.h"
#include "devtools/unitstest/InitUnitsTestSessionSystem.h"
#include "economy/boosters/EnergyBoosterSystem.h"
#include "economy/boosters/TimeSpeedEffectSystem.h"
#include "economy/coins/BattleRewardSystem.h"
#include "economy/eras/EraSystem.h"
#include "economy/resources/ResourceGenerationSystem.h"
#include "presentation/appear/UnlockableSystem.h"
#include "presentation/appear/VfxDestructionSystem.h"
#include "presentation/healthbars/HealthBarIndicatorSystem.h"
#include "presentation/hits/TakenDamagePopupTextSystem.h"
#include "presentation/hits/TakenDamageVisualEffectSystem.h"
#include "presentation/popups/PopupTextSystem.h"

namespace game {

void UnitsTestEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  AddOpeningSystems(systems);
  systems.Add<TimerSystem>();
  // Stands ahead of RewardOnDamageSystem, so its Run has already removed RewardOnDamage from the
  // units it found when that system's turn comes. Moving it below would let those rewards through
  // first.
  systems.Add<InitUnitsTestSessionSystem>();
  systems.Add<ChangeCameraSnapshotSystem>();
  systems.Add<CameraSystem>();
  systems.Add<UnlockableSystem>();
  systems.Add<UnitsNavigationSystem>();
  systems.Add<UnitAvoidingSystem>();
  systems.Add<ResourceGenerationSystem>();
  // The creation of units comes before their parameters and before the fight group, so units
  // created in a frame can be taken up by the later systems in that same frame.
  systems.Add<UnitsCreationSystem>();
  systems.Add<ApplyUnitsParametersSystem>();
  AddFightSystems(systems);
  systems.Add<DecorationSystem>();
  systems.Add<RewardOnDamageSystem>();
  systems.Add<BattleRewardSystem>();
  systems.Add<CameraShakeSystem>();
  systems.Add<EnergyBoosterSystem>();
  systems.Add<TimeSpeedEffectSystem>();
  AddMovementSystems(systems);
  systems.Add<EraSystem>();
  systems.Add<UnitsDestructionSystem>();
  systems.Add<VfxDestructionSystem>();
  systems.Add<HealthBarIndicatorSystem>();
  systems.Add<TakenDamagePopupTextSystem>();
  systems.Add<TakenDamageVisualEffectSystem>();
  systems.Add<PopupTextSystem>();
  AddClosingSystems(systems);
}

// Kept out of the list above so that this movement advances with the fixed step and not with the
// frame rate.
void UnitsTestEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems& systems) const {
  systems.Add<PhysicsBodyLinearMovementSystem>();
}

}  // namespace game
