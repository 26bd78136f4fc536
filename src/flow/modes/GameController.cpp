/*
 * Takes the game from boot through its changes of mode. OnCreate registers a controller for each
 * mode and launches StartUp, which runs the init operations in order and then requests the first
 * mode. A request occupies the single slot nextGameModeSwitch; OnFrame turns it into a Switch
 * routine, and the slot is freed only when that routine completes.
 */
#include "flow/modes/GameController.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"
#include "flow/modes/GameplayControllers.h"
#include "flow/save/PlayerSettingsService.h"
#include "flow/startup/InitOperations.h"
#include "flow/state/RuntimeData.h"
#include "sdk/ads/AdsService.h"
#include "ui/transitions/FadeTransition.h"
#include "ui/transitions/LoadingTransition.h"
#include "ui/transitions/TitleScreen.h"
#include "ui/transitions/TransitionRoutines.h"

namespace game {

void GameController::ChangeGameMode(GameMode gameMode, TransitionMode transitionMode) {
  // The first request wins: if two modes are asked for in one frame, the second is ignored without
  // notice.
  if (!nextGameModeSwitch) nextGameModeSwitch = {gameMode, transitionMode};
}

void GameController::OnCreate() {
  LogInfo("[Loading] Root initializing. Time mark (sec): {:.3f}", RealTime());
  Shared<GameController>::Set(this);
  // Controllers are created once and reused on every visit, so whatever they keep carries over to
  // the next one.
  gameModesControllers.Add(GameMode::MainGameplay, std::make_unique<MainGameplayController>());
  gameModesControllers.Add(GameMode::DungeonUndeadGameplay,
                           std::make_unique<DungeonUndeadGameplayController>());
  gameModesControllers.Add(GameMode::UnitsTest, std::make_unique<UnitsTestController>());
  StartRoutine(StartUp());
}

void GameController::OnFrame() {
  // The request stays set for the whole switch, so without the check for Switching each frame
  // would start another routine. Switch gets its own copy of the request.
  if (nextGameModeSwitch && currentGameMode != GameMode::Switching) StartRoutine(Switch(*nextGameModeSwitch));
}

void GameController::OnAppPause(bool isPaused) {
  // Looked up with Find, since a pause can arrive before the start-up has provided the settings.
  const auto* settings = Shared<PlayerSettingsService>::Find();
  if (isPaused && settings) settings->SaveSettings();
}

void GameController::OnDisable() {
  // Stopped first, so that a half-finished StartUp or Switch cannot continue while the mode and
  // services shut down.
  StopAllRoutines();
  if (currentGameModeController) currentGameModeController->OnExit();
  if (auto* ads = Shared<AdsService>::Find()) ads->Shutdown();
  if (auto* settings = Shared<PlayerSettingsService>::Find()) settings->Shutdown();
}

Routine GameController::StartUp() {
  // Kept in a member because asynchronous operations may still be running when this routine ends.
  initOperations = CreateInitOperations();
  for (const std::unique_ptr<InitOperation>& owned : initOperations) {
    InitOperation& operation = *owned;
    const std::string name = TypeName(typeid(operation));
    LogInfo("[Loading] Execution of init operation \"{}\". Time mark (sec): {:.3f}", name, RealTime());
    StartRoutine(operation.ExecuteCoroutine(initOperationsProgress));
    // An asynchronous operation lets the loop go on at once; any other holds it until completed,
    // so later operations can build on its result.
    co_await Until([&] { return operation.IsAsync() || operation.IsCompleted(); });
    LogInfo("[Loading] Execution of init operation \"{}\" finished. Time mark (sec): {:.3f}", name,
            RealTime());

    // Only expensive operations advance the title screen and yield a frame; cheap ones follow one
    // another without that wait.
    if (!operation.IsExpensive()) continue;
    Scenes::Get().Require<TitleScreen>().IncrementStartupStep(fmt::format("Operation {} executed", name));
    co_await EndOfFrame();
  }

  // FirstGameMode is read only now, so a value set during the init operations still counts.
  ChangeGameMode(FirstGameMode, TransitionMode::WithoutFade);
  co_await NextFrame();
  LogInfo("[Loading] Root initialized. Time mark (sec): {:.3f}", RealTime());
}

Routine GameController::Switch(GameModeSwitch request) {
  LogInfo("Changing game mode from {} to {}...", currentGameMode, request.GameMode);
  // Set before the first wait, so OnFrame does not start a second switch meanwhile.
  currentGameMode = GameMode::Switching;

  Transition* const transition = TransitionFor(request.TransitionMode);
  // Finishes before the old mode is left, which hides the change behind the transition.
  if (transition) co_await Cover(*transition);

  // There is no controller to leave on the first switch.
  if (currentGameModeController) co_await currentGameModeController->OnLeave();
  // Replaced between leaving and entering, so an OnDisable during OnEnter calls OnExit on the new
  // controller.
  currentGameModeController = gameModesControllers[request.GameMode].get();
  co_await currentGameModeController->OnEnter();
  // Gives the new mode three more frames under cover before it is revealed.
  co_await EndOfFrames(3);

  if (transition) co_await Uncover(*transition);
  CompleteChangeGameState();
}

Transition* GameController::TransitionFor(TransitionMode mode) const {
  if (mode == TransitionMode::WithFade) return &*fadeTransition;
  if (mode == TransitionMode::Loading) return &*loadingTransition;
  // WithoutFade ends here, and Switch then skips both covering and uncovering.
  return nullptr;
}

void GameController::CompleteChangeGameState() {
  // The mode has to be read before the slot is emptied. After the reset, ChangeGameMode accepts
  // requests again.
  currentGameMode = nextGameModeSwitch->GameMode;
  nextGameModeSwitch.reset();
  LogInfo("Game mode changed to {}", currentGameMode);
}

}  // namespace game
