/*
 * Runs a gameplay scene from its start to its teardown, with `state` as the gate. Start publishes
 * the scene's data, builds the world and its systems, and prepares the interface over three
 * frames; only in Ready do frames, fixed steps, suspends and resumes reach the systems. Leaving
 * the mode and quitting share one path: suspend the systems, destroy them, then clear the
 * interface.
 */
#include "flow/modes/EcsGameplayController.h"

#include "battle/level/LevelDataProvider.h"
#include "core/CoroutineService.h"
#include "core/pools/HybridEntityFactory.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/Scenes.h"
#include "flow/modes/SystemsProviders.h"
#include "flow/state/RuntimeData.h"
#include "flow/state/SuspendSystem.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/narrative/NarrativeSequence.h"
#include "ui/screens/UiService.h"
#include "ui/screens/WorldSpaceUiService.h"

namespace game {

Routine EcsGameplayController::Start() {
  state = EcsControllerState::Initializing;
  // Comes before anything is built, so that systems and screens can look the scene's data up.
  PublishSceneData();
  CreateWorld();
  Shared<UiService>::Get().EnableAllScreens();
  StartupMilestoneReached.Raise("Ecs and ui created");
  // Other callbacks may run during these waits; the Initializing state keeps OnFrame and
  // OnFixedStep away from systems that have had no Init yet.
  co_await EndOfFrame();

  Shared<UiService>::Get().InitAllScreens();
  Shared<UiService>::Get().DisableAllScreens();
  StartupMilestoneReached.Raise("Ui initialized");
  co_await EndOfFrame();

  Shared<HudService>::Get().InitHudElements();
  Shared<UiCollectCurrencyService>::Get().Init();
  // Update systems go first, so a fixed-step system may rely on their Init having run, but not the
  // other way round.
  updateSystems.Init();
  fixedUpdateSystems.Init();
  StartupMilestoneReached.Raise("Ecs systems and hud initialized");
  co_await EndOfFrame();

  // Set last, because the very next frame or fixed step then runs the systems.
  state = EcsControllerState::Ready;
}

void EcsGameplayController::PublishSceneData() const {
  const Scenes& scenes = Scenes::Get();
  Shared<PoolsRootsData>::Emplace(PoolsRootsData{root, poolsRoot});
  Shared<PoolCapacitiesProvider>::Set(scenes.Require<PoolCapacitiesProvider>());
  LevelDataProvider& levelDataProvider = scenes.Require<LevelDataProvider>();
  // Initialised before it is shared, so nobody can obtain it half prepared.
  levelDataProvider.Init();
  Shared<LevelDataProvider>::Set(levelDataProvider);
  Shared<NarrativeData>::Set(scenes.Find<NarrativeData>());
}

void EcsGameplayController::CreateWorld() {
  const std::unique_ptr<IEcsSystemsProvider> provider =
      CreateSystemsProvider(Shared<RuntimeData>::Get().GameMode);
  // The world and the factory exist before the provider fills the lists, as systems may look them
  // up while being created.
  Shared<EcsWorld>::Emplace();
  Shared<HybridEntityFactory>::Emplace();
  provider->FillUpdateSystems(updateSystems);
  provider->FillFixedUpdateSystems(fixedUpdateSystems);
}

void EcsGameplayController::OnFixedStep() {
  if (state == EcsControllerState::Ready) fixedUpdateSystems.Run();
}

void EcsGameplayController::OnFrame() {
  if (state == EcsControllerState::Ready) updateSystems.Run();
}

template <class Interface>
void EcsGameplayController::TellSystems(void (Interface::*operation)()) const {
  // A pause during the start or after the shutdown is therefore ignored.
  if (state != EcsControllerState::Ready) return;
  for (const EcsSystems* list : {&updateSystems, &fixedUpdateSystems}) {
    for (const auto& system : list->All()) {
      if (auto* listener = dynamic_cast<Interface*>(system.get())) (listener->*operation)();
    }
  }
}

void EcsGameplayController::ExecuteSystemsSuspend() const { TellSystems(&IEcsSuspendSystem::Suspend); }

void EcsGameplayController::ExecuteSystemsResume() const { TellSystems(&IEcsResumeSystem::Resume); }

void EcsGameplayController::OnAppPause(bool isPaused) {
  isPaused ? ExecuteSystemsSuspend() : ExecuteSystemsResume();
}

void EcsGameplayController::OnAppQuit() {
  // If the mode was already left, this returns at once and only the disabling below remains.
  OnSwitchingGameplay();
  DisableAllBehaviours();
}

void EcsGameplayController::OnSwitchingGameplay() {
  // Makes a second call harmless, for example a quit after a switch. A call during Initializing
  // does pass, and tears down what exists so far.
  if (state == EcsControllerState::None || state == EcsControllerState::CleanUpCompleted) return;
  // Has to precede ShutdownEcs, which moves the state away from Ready; after that, TellSystems
  // would reach no system.
  ExecuteSystemsSuspend();
  ShutdownEcs();
  CleanUp();
}

void EcsGameplayController::ShutdownEcs() {
  state = EcsControllerState::ShutdownInProgress;
  // Also ends a Start still in progress, which could otherwise resume and set Ready over destroyed
  // systems.
  StopAllRoutines();
  updateSystems.Destroy();
  fixedUpdateSystems.Destroy();
  // An empty world takes its place: what is still on screen finds no entities rather than no world.
  Shared<EcsWorld>::Emplace();
  state = EcsControllerState::ShutdownCompleted;
}

void EcsGameplayController::CleanUp() {
  // These are the routines of the shared service; the controller's own were stopped in
  // ShutdownEcs. Currency, HUD and screens then close in the reverse of the order in which Start
  // initialised them.
  Shared<CoroutineService>::Get().StopAllRoutines();
  Shared<UiCollectCurrencyService>::Get().Shutdown();
  Shared<HudService>::Get().ShutdownHudElements();
  Shared<UiService>::Get().ShutdownAllScreens();
  Shared<UiService>::Get().ResetInput();
  Shared<WorldSpaceUiService>::Get().Shutdown();
  state = EcsControllerState::CleanUpCompleted;
}

void EcsGameplayController::DisableAllBehaviours() {
  const std::vector<Component*> active = Scenes::Get().FindAll<Component>();
  // Disabling one may destroy another.
  for (const Ref<Component>& component : std::vector<Ref<Component>>(active.begin(), active.end())) {
    // A component destroyed earlier in this loop tests as false here, where a raw pointer would
    // dangle.
    if (component) component->SetEnabled(false);
  }
}

}  // namespace game
