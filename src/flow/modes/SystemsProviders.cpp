/*
 * Builds the ordered list of systems that each game mode runs per frame and per fixed step. Each
 * update list begins with the opening run and ends with the closing run, with the fight and
 * movement runs in between and the mode's own systems around them. The order of the Add calls is
 * the behaviour: moving a line can delay a reaction by a frame or make it miss an event.
 * CreateSystemsProvider picks the list for a mode, unless a shared factory takes over that choice.
 */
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
#include "ui/hud/IdlePaceSystem.h"
#include "ui/hud/MainGameplayUiFlowSystem.h"
#include "ui/hud/UndeadGameplayUiFlowSystem.h"
#include "ui/narrative/NarrativeSystem.h"

namespace game {

// Both modes start with these, so anything they post can be seen by the rest of the frame.
// Changing this run changes every mode.
void AddOpeningSystems(EcsSystems& systems) {
  systems.Add<HybridEntitiesFlowSystem>();
  systems.Add<MusicAndAmbientSystem>();
  systems.Add<UAUtilSystem>();
  systems.Add<MainGameplayPlayerInputSystem>();
  // Stands before SaveAndLoadProgressSystem so that a save made in this frame already includes the
  // frame's play time.
  systems.Add<LastSessionSystem>();
  // Takes save requests early in the frame. A request posted by any later system waits for the
  // next frame, and the save then holds the state that the previous frame left behind.
  systems.Add<SaveAndLoadProgressSystem>();
}

// Called after units have been created and given their parameters, so a unit that appears in this
// frame can take part in the fight at once.
void AddFightSystems(EcsSystems& systems) {
  systems.Add<AttackTargetOwnerSystem>();
  systems.Add<AbilitiesSystem>();
  systems.Add<UnitNonAttackableSystem>();
  systems.Add<UnitRotationSystem>();
  systems.Add<ProjectileSystem>();
  // Health runs before damage, so anything DamageSystem posts can reach HealthSystem only in the
  // next frame, while later systems can react to it in this one.
  systems.Add<HealthSystem>();
  systems.Add<DamageSystem>();
  systems.Add<BuildingSystem>();
}

// Both modes call this after the fight run, so movement works with what the fight decided in the
// same frame.
void AddMovementSystems(EcsSystems& systems) {
  systems.Add<SpeedModifierSystem>();
  systems.Add<NavigationAgentMovementSystem>();
  systems.Add<LinearMovementSystem>();
  systems.Add<MovementToPointSystem>();
  systems.Add<FollowingSystem>();
}

// Must stay the last call in a mode's list. It holds the clean-up systems, and a system added
// after it would run when the events of the frame may already have been cleared.
void AddClosingSystems(EcsSystems& systems) {
  systems.Add<MovementSystem>();
  systems.Add<RotationSystem>();
  systems.Add<BounceSystem>();
  systems.Add<RandomOffsetAnimationSystem>();
  systems.Add<ChangeAnimationSystem>();
  systems.Add<VibrationSystem>();
  systems.Add<SoundSystem>();
  systems.Add<LifetimeSystem>();
  systems.Add<SceneObjectActivationSystem>();
  systems.Add<VisualAppearableSystem>();
  systems.Add<HighlightableSystem>();
  systems.Add<FlashableSystem>();
  // From here on the frame is tidied up. Systems that need this frame's physics, animation or
  // input events have to stand above this line.
  systems.Add<PhysicsEventsCleanUpSystem>();
  systems.Add<AnimationEventCleanUpSystem>();
  systems.Add<CleanupSequenceOwnerSystem>();
  systems.Add<CleanupBehaviorTreeOwnersSystem>();
  systems.Add<CleanupEventsSystem>();
  // Follows the clean-up systems, so they still run while the entities it removes exist.
  systems.Add<DestroySystem>();
  systems.Add<ChangeGameplayStateSystem>();
  // Comes after CleanupEventsSystem and long after SaveAndLoadProgressSystem, so its save request
  // is served in the next frame's opening run.
  systems.Add<AutoSaveProgressSystem>();
}

void MainGameplayEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  AddOpeningSystems(systems);
  systems.Add<LevelFlowSystem>();
  // Runs after the opening run, so a save stores the timers as they stood before this frame's
  // TimerSystem.
  systems.Add<TimerSystem>();
  systems.Add<KeysSystem>();
  systems.Add<BattleSessionSystem>();
  systems.Add<ChangeCameraSnapshotSystem>();
  systems.Add<CameraSystem>();
  // Upgrades and card effects come before the spawning, parameter and fight systems, which can
  // therefore use this frame's values.
  systems.Add<ApplyUpgradesSystem>();
  systems.Add<ApplyCardEffectsSystem>();
  systems.Add<UnlockableSystem>();
  systems.Add<UnitsNavigationSystem>();
  systems.Add<UnitAvoidingSystem>();
  systems.Add<ResourceGenerationSystem>();
  systems.Add<PlayerUnitSpawnSystem>();
  systems.Add<EnemyUnitGenerationSystem>();
  // The two systems above can ask for units, this one creates them, and the next one sets them up.
  // Kept in this order, a request and a finished unit can fall in the same frame; swapped, a new
  // unit would go through the fight run without its parameters.
  systems.Add<UnitsCreationSystem>();
  systems.Add<ApplyUnitsParametersSystem>();
  AddFightSystems(systems);
  systems.Add<DecorationSystem>();
  // Both reward systems follow the fight run, so they can answer to damage dealt in this frame.
  systems.Add<RewardOnDamageSystem>();
  systems.Add<BattleRewardSystem>();
  systems.Add<CameraShakeSystem>();
  systems.Add<EnergyBoosterSystem>();
  systems.Add<TimeSpeedEffectSystem>();
  systems.Add<NarrativeSystem>();
  // The quest systems come after the fight and the rewards, so progress made there can count in
  // the same frame.
  systems.Add<DailyQuestsSystem>();
  systems.Add<QuestsSystem>();
  AddMovementSystems(systems);
  systems.Add<EraSystem>();
  // Placed after the fight and movement runs, so both still work on units that are removed in this
  // frame.
  systems.Add<UnitsDestructionSystem>();
  systems.Add<VfxDestructionSystem>();
  systems.Add<UnitAnnouncersSystem>();
  systems.Add<HealthBarIndicatorSystem>();
  // The damage displays come well after DamageSystem but before the clean-up in the closing run.
  systems.Add<TakenDamagePopupTextSystem>();
  systems.Add<TakenDamageVisualEffectSystem>();
  systems.Add<EmojiIndicatorSystem>();
  systems.Add<PopupTextSystem>();
  // The interface systems come near the end, so they show the results of this frame and not of the
  // one before.
  systems.Add<MainGameplayUiFlowSystem>();
  systems.Add<IdlePaceSystem>();
  AddClosingSystems(systems);
}

// The fixed-step list is separate from the update list. Movement of physics bodies belongs here,
// in step with the physics simulation.
void MainGameplayEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems& systems) const {
  systems.Add<PhysicsBodyLinearMovementSystem>();
}

// Follows the frame of the main mode but leaves out, among others, keys, upgrades, quests, battle
// rewards and the energy booster. A system added to the main list does not appear here unless it
// is added here too or goes into a shared run.
void DungeonUndeadGameplayEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  AddOpeningSystems(systems);
  systems.Add<UndeadFlowSystem>();
  systems.Add<TimerSystem>();
  systems.Add<ChangeCameraSnapshotSystem>();
  systems.Add<CameraSystem>();
  systems.Add<ApplyCardEffectsSystem>();
  systems.Add<UnitAvoidingSystem>();
  // Resource generation, card effects and player spawning are the same systems as in the main
  // mode, so a change in them affects both.
  systems.Add<ResourceGenerationSystem>();
  systems.Add<PlayerUnitSpawnSystem>();
  // Takes the place that EnemyUnitGenerationSystem has in the main mode, again ahead of
  // UnitsCreationSystem.
  systems.Add<UndeadUnitsSystem>();
  systems.Add<UnitsCreationSystem>();
  // Replaces ApplyUnitsParametersSystem and keeps its place between creation and the fight run.
  systems.Add<ApplyUndeadDungeonUnitsParametersSystem>();
  AddFightSystems(systems);
  systems.Add<CameraShakeSystem>();
  systems.Add<TimeSpeedEffectSystem>();
  systems.Add<NarrativeSystem>();
  AddMovementSystems(systems);
  systems.Add<EraSystem>();
  systems.Add<UnitsDestructionSystem>();
  // Kept directly behind UnitsDestructionSystem so that it can handle this frame's destroyed
  // units.
  systems.Add<UndeadDestroyedUnitsSystem>();
  systems.Add<VfxDestructionSystem>();
  systems.Add<UnitAnnouncersSystem>();
  systems.Add<HealthBarIndicatorSystem>();
  systems.Add<TakenDamagePopupTextSystem>();
  systems.Add<TakenDamageVisualEffectSystem>();
  systems.Add<UndeadGameplayUiFlowSystem>();
  AddClosingSystems(systems);
}

void DungeonUndeadGameplayEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems& systems) const {
  systems.Add<PhysicsBodyLinearMovementSystem>();
}

std::unique_ptr<IEcsSystemsProvider> CreateSystemsProvider(GameMode mode) {
  // A shared factory decides for every mode, including those handled below, and its result is
  // returned unchecked. Its Create pointer must be set before it is shared.
  if (const auto* factory = Shared<SystemsProviderFactory>::Find()) return factory->Create(mode);
  switch (mode) {
    // A world started before any controller has set a mode gets the main gameplay list.
    case GameMode::None:
    case GameMode::MainGameplay: return std::make_unique<MainGameplayEcsSystemsProvider>();
    case GameMode::DungeonUndeadGameplay: return std::make_unique<DungeonUndeadGameplayEcsSystemsProvider>();
    // Reached by UnitsTest and by any GameMode value added without a case here, so a forgotten
    // mode stops at startup and does not run with the wrong systems.
    default: throw std::logic_error(fmt::format("No suitable systems provider for game mode {}", mode));
  }
}

}  // namespace game
