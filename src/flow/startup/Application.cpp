#include "flow/startup/Application.h"

#include "battle/BattlefieldTypes.h"
#include "battle/UnitTypes.h"
#include "core/CoreTypes.h"
#include "core/Shared.h"
#include "economy/EconomyTypes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "flow/FlowTypes.h"
#include "flow/modes/GameController.h"
#include "presentation/FeedbackTypes.h"
#include "presentation/SoundTypes.h"
#include "sdk/SdkTypes.h"
#include "ui/UiTypes.h"

namespace game {
namespace {

constexpr int BootSceneIndex = 0;

void RegisterGameTypes(TypeRegistry& types) {
  RegisterCoreTypes(types);
  RegisterFlowTypes(types);
  RegisterBattlefieldTypes(types);
  RegisterUnitTypes(types);
  RegisterEconomyTypes(types);
  RegisterFeedbackTypes(types);
  RegisterGameUiTypes(types);
  RegisterSdkTypes(types);
  RegisterSoundTypes(types);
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
  const GameController* controller = Shared<GameController>::Find();
  return controller && controller->CurrentGameMode() != GameMode::None && !controller->IsSwitchPending();
}

}  // namespace game
