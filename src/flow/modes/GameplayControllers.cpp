/*
 * Runs the entry and exit of the gameplay modes, each built around one scene with its own ECS
 * world. Entry publishes the game mode, loads the scene, waits until its world reports ready, and
 * then gives the screen over from the title screen to the game. Exit goes the other way: input
 * off, the world told, subscriptions ended, the scene unloaded. The derived controllers only
 * supply the mode and the scene indices. Whatever must not outlive a stay in the mode is tied to
 * whileEntered.
 */
#include "flow/modes/GameplayControllers.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "flow/data/GameFlowData.h"
#include "flow/modes/EcsGameplayController.h"
#include "flow/state/RuntimeData.h"
#include "sdk/ads/AdsService.h"
#include "ui/screens/UiService.h"
#include "ui/transitions/TitleScreen.h"

namespace game {

Routine BaseGameplayController::OnEnter() {
  Shared<UiService>::Get().SetInputEnabled(false);
  // Subscribed before the scene is loaded, so milestones raised during loading already move the
  // title screen's progress.
  EcsGameplayController::StartupMilestoneReached.Subscribe(
      whileEntered,
      std::bind_front(&BaseGameplayController::EcsGameplayControllerOnStartupMilestoneReached, this));
  titleScreen = Scenes::Get().Find<TitleScreen>();

  // The scene chooses its systems by this.
  Shared<RuntimeData>::Get().GameMode = GetGameMode();
  // The index comes from the derived class; a mode may enter one scene and leave another.
  Scenes::Get().Load(GetSceneIndexOnEnter());
  IncrementStartupStepIfPossible("Scene loaded");
  co_await EndOfFrame();

  // Looked up only after the frame of the load has ended, as the controller belongs to the new
  // scene. Startup then goes on over several frames until the state is Ready.
  ecsGameplayController = Scenes::Get().Require<EcsGameplayController>();
  co_await Until([this] { return ecsGameplayController->State() == EcsControllerState::Ready; });
  IncrementStartupStepIfPossible("");
  co_await EndOfFrames(3);

  Shared<AdsService>::Get().Init();
  HandOverFromTitleScreen();
  co_await NextFrame();
}

Routine BaseGameplayController::OnLeave() {
  Shared<UiService>::Get().SetInputEnabled(false);
  // The reference is still empty if the mode is left before OnEnter got as far as finding the
  // controller.
  if (ecsGameplayController) ecsGameplayController->OnSwitchingGameplay();
  // Ended before the unload, so no milestone callback reaches this controller while the scene is
  // being taken down.
  whileEntered.End();
  Scenes::Get().Unload(GetSceneIndexOnLeave());
  co_await NextFrame();
}

void BaseGameplayController::EcsGameplayControllerOnStartupMilestoneReached(
    const std::string& stepName) const {
  IncrementStartupStepIfPossible(stepName);
}

// Without a title screen, for instance when a mode is entered later in the run, the steps are
// simply dropped.
void BaseGameplayController::IncrementStartupStepIfPossible(const std::string& stepName) const {
  if (titleScreen) titleScreen->IncrementStartupStep(stepName);
}

// Input returns at once when there is no title screen. Otherwise it returns at the end of the
// sequence, which OnEnter does not wait for. If Hide() gives 0.5 s, the screen is destroyed after
// 0.55 s and input is enabled after 0.70 s.
void BaseGameplayController::HandOverFromTitleScreen() {
  const auto enableInput = [] { Shared<UiService>::Get().SetInputEnabled(true); };
  if (!titleScreen) return enableInput();

  NewSequence(whileEntered)
      .AppendInterval(titleScreen->Hide() * 1.1f)
      .AppendCall([this] {
        // Tested again because this runs later, when the screen may already be gone.
        if (titleScreen) titleScreen->Object().Destroy();
      })
      .AppendInterval(0.15f)
      .AppendCall(enableInput);
}

int MainGameplayController::GetSceneIndexOnEnter() const {
  return Shared<GameFlowData>::Get().FirstLevelSceneIndex;
}

// The player may have moved on from the first level, so the level to leave is found among the
// loaded scenes by its name prefix. The first match wins, and -1 means that no level is loaded.
int MainGameplayController::GetSceneIndexOnLeave() const {
  for (const LoadedScene& scene : Scenes::Get().Loaded()) {
    if (scene.Name.starts_with("Lev")) return scene.Index;
  }
  return -1;
}

int DungeonUndeadGameplayController::GetSceneIndex() {
  return Shared<GameFlowData>::Get().DungeonUndeadSceneIndex;
}

int UnitsTestController::GetSceneIndex() { return Shared<GameFlowData>::Get().UnitsTestSceneIndex; }

}  // namespace game
