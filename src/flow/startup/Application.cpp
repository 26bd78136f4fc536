/*
 * Puts the edition's asset folders ahead of the game's own, builds the engine on them, registers
 * the types, and only then lets the edition load its first scenes. Frames run until a quit is
 * requested. Scenes go before the shared slots at the end, since their objects may still look
 * things up there.
 */
#include "flow/startup/Application.h"

#include "battle/BattleTypes.h"
#include "core/CoreTypes.h"
#include "core/Shared.h"
#include "economy/EconomyTypes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "flow/FlowTypes.h"
#include "flow/modes/GameController.h"
#include "presentation/PresentationTypes.h"
#include "sdk/SdkTypes.h"
#include "ui/UiTypes.h"

namespace game {
namespace {

constexpr int BootSceneIndex = 0;

void RegisterGameTypes(TypeRegistry& types) {
  RegisterCoreTypes(types);
  RegisterFlowTypes(types);
  RegisterBattleTypes(types);
  RegisterEconomyTypes(types);
  RegisterPresentationTypes(types);
  RegisterGameUiTypes(types);
  RegisterSdkTypes(types);
}

std::vector<std::filesystem::path> WithGameAssets(std::vector<std::filesystem::path> folders) {
  folders.push_back(FolderBesideProgram("assets"));
  return folders;
}

}  // namespace

void LoadBootScene() { Scenes::Get().Load(BootSceneIndex); }

Application::Application(Platform& platform, const Edition& edition)
    : engine(platform, WithGameAssets(edition.AssetFolders)) {
  RegisterGameTypes(TypeRegistry::Get());
  edition.Start();
}

Application::~Application() = default;

// `teardown` is declared after `engine`, so it is destroyed first and the engine still exists
// here.
Application::Teardown::~Teardown() {
  Scenes::Get().UnloadAll();
  Scenes::Get().FreeDestroyed();
  ResetSharedSlots();
}

void Application::Run() {
  while (!engine.IsQuitRequested()) RunFrame();
  Quit();
}

bool Application::IsInGameMode() const {
  // Without a registered controller the answer is simply false.
  const GameController* controller = Shared<GameController>::Find();
  return controller && controller->CurrentGameMode() != GameMode::None && !controller->IsSwitchPending();
}

}  // namespace game
