#include "flow/modes/SystemsProviders.h"

#include "battle/abilities/AbilitiesSystem.h"
#include "battle/behaviour/CleanupBehaviorTreeOwnersSystem.h"
#include "battle/camera/CameraShakeSystem.h"
#include "battle/camera/CameraSystem.h"
#include "battle/camera/ChangeCameraSnapshotSystem.h"
#include "battle/damage/DamageSystem.h"
#include "battle/damage/RewardOnDamageSystem.h"
#include "battle/dungeon/ApplyUndeadDungeonUnitsParametersSystem.h"
#include "battle/dungeon/UndeadDestroyedUnitsSystem.h"
#include "battle/dungeon/UndeadFlowSystem.h"
#include "battle/dungeon/UndeadUnitsSystem.h"
#include "battle/health/HealthSystem.h"
#include "battle/input/CleanupEventsSystem.h"
#include "battle/input/MainGameplayPlayerInputSystem.h"
#include "battle/level/LevelFlowSystem.h"
#include "battle/movement/FollowingSystem.h"
#include "battle/movement/LinearMovementSystem.h"
#include "battle/movement/MovementToPointSystem.h"
#include "battle/movement/NavigationAgentMovementSystem.h"
#include "battle/movement/PhysicsBodyLinearMovementSystem.h"
#include "battle/movement/RotationSystem.h"
#include "battle/movement/SpeedModifierSystem.h"
#include "battle/projectiles/ProjectileSystem.h"
#include "battle/session/BattleSessionSystem.h"
#include "battle/session/BuildingSystem.h"
#include "battle/session/DecorationSystem.h"
#include "battle/targeting/AttackTargetOwnerSystem.h"
#include "battle/units/ApplyUnitsParametersSystem.h"
#include "battle/units/PlayerUnitSpawnSystem.h"
#include "battle/units/UnitAvoidingSystem.h"
#include "battle/units/UnitNonAttackableSystem.h"
#include "battle/units/UnitRotationSystem.h"
#include "battle/units/UnitsCreationSystem.h"
#include "battle/units/UnitsDestructionSystem.h"
#include "battle/units/UnitsNavigationSystem.h"
#include "battle/waves/EnemyUnitGenerationSystem.h"
#include "core/contacts/PhysicsEventsCleanUpSystem.h"
#include "core/lifecycle/CleanupSequenceOwnerSystem.h"
#include "core/lifecycle/DestroySystem.h"
#include "core/lifecycle/HybridEntitiesFlowSystem.h"
#include "core/lifecycle/LifetimeSystem.h"
#include "core/lifecycle/SceneObjectActivationSystem.h"
#include "core/timers/TimerSystem.h"
#include "devtools/ua/UAUtilSystem.h"
#include "economy/boosters/EnergyBoosterSystem.h"
#include "economy/boosters/TimeSpeedEffectSystem.h"
#include "economy/cards/ApplyCardEffectsSystem.h"
#include "economy/coins/BattleRewardSystem.h"
#include "economy/eras/EraSystem.h"
#include "economy/keys/KeysSystem.h"
#include "economy/quests/DailyQuestsSystem.h"
#include "economy/quests/QuestsSystem.h"
#include "economy/resources/ResourceGenerationSystem.h"
#include "economy/upgrades/ApplyUpgradesSystem.h"
#include "flow/save/AutoSaveProgressSystem.h"
#include "flow/save/LastSessionSystem.h"
#include "flow/save/SaveAndLoadProgressSystem.h"
#include "flow/state/ChangeGameplayStateSystem.h"
#include "presentation/animation/AnimationEventCleanUpSystem.h"
#include "presentation/animation/ChangeAnimationSystem.h"
#include "presentation/animation/RandomOffsetAnimationSystem.h"
#include "presentation/announcers/UnitAnnouncersSystem.h"
#include "presentation/appear/UnlockableSystem.h"
#include "presentation/appear/VfxDestructionSystem.h"
#include "presentation/appear/VisualAppearableSystem.h"
#include "presentation/bounce/BounceSystem.h"
#include "presentation/emoji/EmojiIndicatorSystem.h"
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
#include "ui/hud/MainGameplayUiFlowSystem.h"
#include "ui/hud/UndeadGameplayUiFlowSystem.h"
#include "ui/narrative/NarrativeSystem.h"

namespace game {

void MainGameplayEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  // clang-format off
  systems.Add<HybridEntitiesFlowSystem>();                  // 1
  systems.Add<MusicAndAmbientSystem>();                     // 2
  systems.Add<UAUtilSystem>();                              // 3
  systems.Add<MainGameplayPlayerInputSystem>();             // 4
  systems.Add<LastSessionSystem>();                         // 5
  systems.Add<SaveAndLoadProgressSystem>();                 // 6
  systems.Add<LevelFlowSystem>();                           // 7
  systems.Add<TimerSystem>();                               // 8
  systems.Add<KeysSystem>();                                // 9
  systems.Add<BattleSessionSystem>();                       // 10
  systems.Add<ChangeCameraSnapshotSystem>();                // 11
  systems.Add<CameraSystem>();                              // 12
  systems.Add<ApplyUpgradesSystem>();                       // 13
  systems.Add<ApplyCardEffectsSystem>();                    // 14
  systems.Add<UnlockableSystem>();                          // 15
  systems.Add<UnitsNavigationSystem>();                     // 16
  systems.Add<UnitAvoidingSystem>();                        // 17
  systems.Add<ResourceGenerationSystem>();                  // 18
  systems.Add<PlayerUnitSpawnSystem>();                     // 19
  systems.Add<EnemyUnitGenerationSystem>();                 // 20
  systems.Add<UnitsCreationSystem>();                       // 21
  systems.Add<ApplyUnitsParametersSystem>();                // 22
  systems.Add<AttackTargetOwnerSystem>();                   // 23
  systems.Add<AbilitiesSystem>();                           // 24
  systems.Add<UnitNonAttackableSystem>();                   // 25
  systems.Add<UnitRotationSystem>();                        // 26
  systems.Add<ProjectileSystem>();                          // 27
  systems.Add<HealthSystem>();                              // 28
  systems.Add<DamageSystem>();                              // 29
  systems.Add<BuildingSystem>();                            // 30
  systems.Add<DecorationSystem>();                          // 31
  systems.Add<RewardOnDamageSystem>();                      // 32
  systems.Add<BattleRewardSystem>();                        // 33
  systems.Add<CameraShakeSystem>();                         // 34
  systems.Add<EnergyBoosterSystem>();                       // 35
  systems.Add<TimeSpeedEffectSystem>();                     // 36
  systems.Add<NarrativeSystem>();                           // 37
  systems.Add<DailyQuestsSystem>();                         // 38
  systems.Add<QuestsSystem>();                              // 39
  systems.Add<SpeedModifierSystem>();                       // 40
  systems.Add<NavigationAgentMovementSystem>();             // 41
  systems.Add<LinearMovementSystem>();                      // 42
  systems.Add<MovementToPointSystem>();                     // 43
  systems.Add<FollowingSystem>();                           // 44
  systems.Add<EraSystem>();                                 // 45
  systems.Add<UnitsDestructionSystem>();                    // 46
  systems.Add<VfxDestructionSystem>();                      // 47
  systems.Add<UnitAnnouncersSystem>();                      // 48
  systems.Add<HealthBarIndicatorSystem>();                  // 49
  systems.Add<TakenDamagePopupTextSystem>();                // 50
  systems.Add<TakenDamageVisualEffectSystem>();             // 51
  systems.Add<EmojiIndicatorSystem>();                      // 52
  systems.Add<PopupTextSystem>();                           // 53
  systems.Add<MainGameplayUiFlowSystem>();                  // 54
  systems.Add<MovementSystem>();                            // 55
  systems.Add<RotationSystem>();                            // 56
  systems.Add<BounceSystem>();                              // 57
  systems.Add<RandomOffsetAnimationSystem>();               // 58
  systems.Add<ChangeAnimationSystem>();                     // 59
  systems.Add<VibrationSystem>();                           // 60
  systems.Add<SoundSystem>();                               // 61
  systems.Add<LifetimeSystem>();                            // 62
  systems.Add<SceneObjectActivationSystem>();               // 63
  systems.Add<VisualAppearableSystem>();                    // 64
  systems.Add<HighlightableSystem>();                       // 65
  systems.Add<FlashableSystem>();                           // 66
  systems.Add<PhysicsEventsCleanUpSystem>();                // 67
  systems.Add<AnimationEventCleanUpSystem>();               // 68
  systems.Add<CleanupSequenceOwnerSystem>();                // 69
  systems.Add<CleanupBehaviorTreeOwnersSystem>();           // 70
  systems.Add<CleanupEventsSystem>();                       // 71
  systems.Add<DestroySystem>();                             // 72
  systems.Add<ChangeGameplayStateSystem>();                 // 73
  systems.Add<AutoSaveProgressSystem>();                    // 74
  // clang-format on
}

void MainGameplayEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems& systems) const {
  systems.Add<PhysicsBodyLinearMovementSystem>();
}

void DungeonUndeadGameplayEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  // clang-format off
  systems.Add<HybridEntitiesFlowSystem>();                  // 1
  systems.Add<MusicAndAmbientSystem>();                     // 2
  systems.Add<UAUtilSystem>();                              // 3
  systems.Add<MainGameplayPlayerInputSystem>();             // 4
  systems.Add<LastSessionSystem>();                         // 5
  systems.Add<SaveAndLoadProgressSystem>();                 // 6
  systems.Add<UndeadFlowSystem>();                          // 7
  systems.Add<TimerSystem>();                               // 8
  systems.Add<ChangeCameraSnapshotSystem>();                // 9
  systems.Add<CameraSystem>();                              // 10
  systems.Add<ApplyCardEffectsSystem>();                    // 11
  systems.Add<UnitAvoidingSystem>();                        // 12
  systems.Add<ResourceGenerationSystem>();                  // 13
  systems.Add<PlayerUnitSpawnSystem>();                     // 14
  systems.Add<UndeadUnitsSystem>();                         // 15
  systems.Add<UnitsCreationSystem>();                       // 16
  systems.Add<ApplyUndeadDungeonUnitsParametersSystem>();   // 17
  systems.Add<AttackTargetOwnerSystem>();                   // 18
  systems.Add<AbilitiesSystem>();                           // 19
  systems.Add<UnitNonAttackableSystem>();                   // 20
  systems.Add<UnitRotationSystem>();                        // 21
  systems.Add<ProjectileSystem>();                          // 22
  systems.Add<HealthSystem>();                              // 23
  systems.Add<DamageSystem>();                              // 24
  systems.Add<BuildingSystem>();                            // 25
  systems.Add<CameraShakeSystem>();                         // 26
  systems.Add<TimeSpeedEffectSystem>();                     // 27
  systems.Add<NarrativeSystem>();                           // 28
  systems.Add<SpeedModifierSystem>();                       // 29
  systems.Add<NavigationAgentMovementSystem>();             // 30
  systems.Add<LinearMovementSystem>();                      // 31
  systems.Add<MovementToPointSystem>();                     // 32
  systems.Add<FollowingSystem>();                           // 33
  systems.Add<EraSystem>();                                 // 34
  systems.Add<UnitsDestructionSystem>();                    // 35
  systems.Add<UndeadDestroyedUnitsSystem>();                // 36
  systems.Add<VfxDestructionSystem>();                      // 37
  systems.Add<UnitAnnouncersSystem>();                      // 38
  systems.Add<HealthBarIndicatorSystem>();                  // 39
  systems.Add<TakenDamagePopupTextSystem>();                // 40
  systems.Add<TakenDamageVisualEffectSystem>();             // 41
  systems.Add<UndeadGameplayUiFlowSystem>();                // 42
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

void DungeonUndeadGameplayEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems& systems) const {
  systems.Add<PhysicsBodyLinearMovementSystem>();
}

std::unique_ptr<IEcsSystemsProvider> CreateSystemsProvider(GameMode mode) {
  if (const auto* factory = Shared<SystemsProviderFactory>::Find()) return factory->Create(mode);
  switch (mode) {
    case GameMode::None:
    case GameMode::MainGameplay: return std::make_unique<MainGameplayEcsSystemsProvider>();
    case GameMode::DungeonUndeadGameplay: return std::make_unique<DungeonUndeadGameplayEcsSystemsProvider>();
    default: throw std::logic_error(fmt::format("No suitable systems provider for game mode {}", mode));
  }
}

}  // namespace game
