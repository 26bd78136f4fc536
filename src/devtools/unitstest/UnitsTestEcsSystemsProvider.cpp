#include "devtools/unitstest/UnitsTestEcsSystemsProvider.h"

#include "battle/abilities/AbilitiesSystem.h"
#include "battle/behaviour/CleanupBehaviorTreeOwnersSystem.h"
#include "battle/camera/CameraShakeSystem.h"
#include "battle/camera/CameraSystem.h"
#include "battle/camera/ChangeCameraSnapshotSystem.h"
#include "battle/damage/DamageSystem.h"
#include "battle/damage/RewardOnDamageSystem.h"
#include "battle/health/HealthSystem.h"
#include "battle/input/CleanupEventsSystem.h"
#include "battle/input/MainGameplayPlayerInputSystem.h"
#include "battle/movement/FollowingSystem.h"
#include "battle/movement/LinearMovementSystem.h"
#include "battle/movement/MovementToPointSystem.h"
#include "battle/movement/NavigationAgentMovementSystem.h"
#include "battle/movement/PhysicsBodyLinearMovementSystem.h"
#include "battle/movement/RotationSystem.h"
#include "battle/movement/SpeedModifierSystem.h"
#include "battle/projectiles/ProjectileSystem.h"
#include "battle/session/BuildingSystem.h"
#include "battle/session/DecorationSystem.h"
#include "battle/targeting/AttackTargetOwnerSystem.h"
#include "battle/units/ApplyUnitsParametersSystem.h"
#include "battle/units/UnitAvoidingSystem.h"
#include "battle/units/UnitNonAttackableSystem.h"
#include "battle/units/UnitRotationSystem.h"
#include "battle/units/UnitsCreationSystem.h"
#include "battle/units/UnitsDestructionSystem.h"
#include "battle/units/UnitsNavigationSystem.h"
#include "core/contacts/PhysicsEventsCleanUpSystem.h"
#include "core/lifecycle/CleanupSequenceOwnerSystem.h"
#include "core/lifecycle/DestroySystem.h"
#include "core/lifecycle/HybridEntitiesFlowSystem.h"
#include "core/lifecycle/LifetimeSystem.h"
#include "core/lifecycle/SceneObjectActivationSystem.h"
#include "core/timers/TimerSystem.h"
#include "devtools/ua/UAUtilSystem.h"
#include "devtools/unitstest/InitUnitsTestSessionSystem.h"
#include "economy/boosters/EnergyBoosterSystem.h"
#include "economy/boosters/TimeSpeedEffectSystem.h"
#include "economy/coins/BattleRewardSystem.h"
#include "economy/eras/EraSystem.h"
#include "economy/resources/ResourceGenerationSystem.h"
#include "flow/save/AutoSaveProgressSystem.h"
#include "flow/save/LastSessionSystem.h"
#include "flow/save/SaveAndLoadProgressSystem.h"
#include "flow/state/ChangeGameplayStateSystem.h"
#include "presentation/animation/AnimationEventCleanUpSystem.h"
#include "presentation/animation/ChangeAnimationSystem.h"
#include "presentation/animation/RandomOffsetAnimationSystem.h"
#include "presentation/appear/UnlockableSystem.h"
#include "presentation/appear/VfxDestructionSystem.h"
#include "presentation/appear/VisualAppearableSystem.h"
#include "presentation/bounce/BounceSystem.h"
#include "presentation/flash/FlashableSystem.h"
#include "presentation/flash/HighlightableSystem.h"
#include "presentation/haptics/VibrationSystem.h"
#include "presentation/healthbars/HealthBarIndicatorSystem.h"
#include "presentation/hits/TakenDamagePopupTextSystem.h"
#include "presentation/hits/TakenDamageVisualEffectSystem.h"
#include "presentation/items/MovementSystem.h"
#include "presentation/music/MusicAndAmbientSystem.h"
#include "presentation/popups/PopupTextSystem.h"
#include "presentation/sound/SoundSystem.h"

namespace game {

void UnitsTestEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  // clang-format off
  systems.Add<HybridEntitiesFlowSystem>();                  // 1
  systems.Add<MusicAndAmbientSystem>();                     // 2
  systems.Add<UAUtilSystem>();                              // 3
  systems.Add<MainGameplayPlayerInputSystem>();             // 4
  systems.Add<LastSessionSystem>();                         // 5
  systems.Add<SaveAndLoadProgressSystem>();                 // 6
  systems.Add<TimerSystem>();                               // 7
  systems.Add<InitUnitsTestSessionSystem>();                // 8
  systems.Add<ChangeCameraSnapshotSystem>();                // 9
  systems.Add<CameraSystem>();                              // 10
  systems.Add<UnlockableSystem>();                          // 11
  systems.Add<UnitsNavigationSystem>();                     // 12
  systems.Add<UnitAvoidingSystem>();                        // 13
  systems.Add<ResourceGenerationSystem>();                  // 14
  systems.Add<UnitsCreationSystem>();                       // 15
  systems.Add<ApplyUnitsParametersSystem>();                // 16
  systems.Add<AttackTargetOwnerSystem>();                   // 17
  systems.Add<AbilitiesSystem>();                           // 18
  systems.Add<UnitNonAttackableSystem>();                   // 19
  systems.Add<UnitRotationSystem>();                        // 20
  systems.Add<ProjectileSystem>();                          // 21
  systems.Add<HealthSystem>();                              // 22
  systems.Add<DamageSystem>();                              // 23
  systems.Add<BuildingSystem>();                            // 24
  systems.Add<DecorationSystem>();                          // 25
  systems.Add<RewardOnDamageSystem>();                      // 26
  systems.Add<BattleRewardSystem>();                        // 27
  systems.Add<CameraShakeSystem>();                         // 28
  systems.Add<EnergyBoosterSystem>();                       // 29
  systems.Add<TimeSpeedEffectSystem>();                     // 30
  systems.Add<SpeedModifierSystem>();                       // 31
  systems.Add<NavigationAgentMovementSystem>();             // 32
  systems.Add<LinearMovementSystem>();                      // 33
  systems.Add<MovementToPointSystem>();                     // 34
  systems.Add<FollowingSystem>();                           // 35
  systems.Add<EraSystem>();                                 // 36
  systems.Add<UnitsDestructionSystem>();                    // 37
  systems.Add<VfxDestructionSystem>();                      // 38
  systems.Add<HealthBarIndicatorSystem>();                  // 39
  systems.Add<TakenDamagePopupTextSystem>();                // 40
  systems.Add<TakenDamageVisualEffectSystem>();             // 41
  systems.Add<PopupTextSystem>();                           // 42
  systems.Add<MovementSystem>();                            // 43
  systems.Add<RotationSystem>();                            // 44
  systems.Add<BounceSystem>();                              // 45
  systems.Add<RandomOffsetAnimationSystem>();               // 46
  systems.Add<ChangeAnimationSystem>();                     // 47
  systems.Add<VibrationSystem>();                           // 48
  systems.Add<SoundSystem>();                               // 49
  systems.Add<LifetimeSystem>();                            // 50
  systems.Add<SceneObjectActivationSystem>();               // 51
  systems.Add<VisualAppearableSystem>();                    // 52
  systems.Add<HighlightableSystem>();                       // 53
  systems.Add<FlashableSystem>();                           // 54
  systems.Add<PhysicsEventsCleanUpSystem>();                // 55
  systems.Add<AnimationEventCleanUpSystem>();               // 56
  systems.Add<CleanupSequenceOwnerSystem>();                // 57
  systems.Add<CleanupBehaviorTreeOwnersSystem>();           // 58
  systems.Add<CleanupEventsSystem>();                       // 59
  systems.Add<DestroySystem>();                             // 60
  systems.Add<ChangeGameplayStateSystem>();                 // 61
  systems.Add<AutoSaveProgressSystem>();                    // 62
  // clang-format on
}

void UnitsTestEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems& systems) const {
  systems.Add<PhysicsBodyLinearMovementSystem>();
}

}  // namespace game
