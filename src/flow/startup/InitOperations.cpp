#include "flow/startup/InitOperations.h"

#include <algorithm>

#include "core/CoroutineService.h"
#include "economy/cards/CardsService.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/shop/ShopService.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/PlayerSettingsService.h"
#include "flow/save/SaveDataService.h"
#include "flow/startup/SharedDataInitializer.h"
#include "outside/LocalRemoteConfig.h"
#include "outside/OnlineServices.h"
#include "presentation/haptics/VibrationService.h"
#include "presentation/music/AmbientService.h"
#include "presentation/music/MusicService.h"
#include "presentation/sound/SoundService.h"
#include "sdk/VelkaroSdkCore.h"
#include "sdk/ads/AdsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/hud/HudService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/narrative/NarrativeInputLocker.h"
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"
#include "ui/screens/UiService.h"
#include "ui/screens/WorldSpaceUiService.h"
#include "ui/transitions/TitleScreen.h"
#include "ui/widgets/TutorialOverlay.h"

namespace game {
namespace {

/// Finds a service in the boot scene and registers it.
template <class Service>
Service& Register(Inactive inactive = Inactive::Skip) {
  Service& service = Scenes::Get().Require<Service>(inactive);
  Shared<Service>::Set(service);
  return service;
}

bool AreAllCompleted(const std::vector<const InitOperation*>& operations) {
  return std::ranges::all_of(operations, &InitOperation::IsCompleted);
}

}  // namespace

std::vector<std::unique_ptr<InitOperation>> CreateInitOperations() {
  std::vector<std::unique_ptr<InitOperation>> all;
  // clang-format off
  all.push_back(std::make_unique<ShowTitleScreen>());                               // 1
  all.push_back(std::make_unique<EnableVelkaro>());                                 // 2
  all.push_back(std::make_unique<WaitForVelkaro>());                                // 3
  all.push_back(std::make_unique<InitEngineServices>());                            // 4
  all.push_back(std::make_unique<InitFirebase>());                                  // 5
  all.push_back(std::make_unique<InitGameEnvironmentDefaults>());                   // 6
  all.push_back(std::make_unique<InitServices>());                                  // 7
  all.push_back(std::make_unique<WaitForOperations>());                             // 8
  all.push_back(std::make_unique<InitData>());                                      // 9
  all.push_back(std::make_unique<InitServicesThatDependentOnPreviousInitSteps>());  // 10
  // clang-format on
  return all;
}

Routine ShowTitleScreen::Execute(const InitOperationsProgress&) {
  Scenes::Get().Require<TitleScreen>(Inactive::Include).Show();
  co_return;
}

Routine EnableVelkaro::Execute(const InitOperationsProgress&) {
  co_await Seconds(0.01f);
  Scenes::Get().Require<VelkaroSdkCore>(Inactive::Include).Object().SetActive(true);
}

Routine WaitForVelkaro::Execute(const InitOperationsProgress&) {
  co_await Until(&VelkaroSdkCore::Initialized);
}

Routine InitEngineServices::Execute(const InitOperationsProgress&) {
  LogInfo("[Loading] Online services initializing... Time mark (sec): {:.3f}", RealTime());
  outside::LocalOnlineServices services;
  const Task task = services.Initialize();
  co_await Until([&] { return task.IsCompleted(); });
  LogInfo("[Loading] Online services initialized. Time mark (sec): {:.3f}", RealTime());
}

Routine InitFirebase::Execute(const InitOperationsProgress&) {
  RemoteConfigsService& remoteConfigs = Register<RemoteConfigsService>();
  remoteConfigs.SetupDefaults();
  LogInfo("[Loading] Remote config initializing... Time mark (sec): {:.3f}", RealTime());
  const Task task = remoteConfigs.InitAsync(
      std::make_unique<outside::LocalRemoteConfig>(Platform::Get().DataFolder() / "RemoteConfig.json"));
  co_await Until([&] { return task.IsCompleted(); });
  LogInfo("[Loading] Remote config initialized. Time mark (sec): {:.3f}", RealTime());
}

Routine InitGameEnvironmentDefaults::Execute(const InitOperationsProgress&) {
  Platform::Get().TargetFrameRate = 60;
  Physics::Get().MaxAngularSpeed = 20;
  co_return;
}

Routine InitServices::Execute(const InitOperationsProgress&) {
  // The settings come before the services that read them.
  // clang-format off
  Register<CoroutineService>();                                 // 1
  Register<AdsService>();                                       // 2
  Register<GameAnalyticsService>();                             // 3
  Shared<PlayerSettingsService>::Emplace().Init();              // 4
  Shared<SaveDataService>::Emplace().Init();                    // 5
  Register<LocalizationService>().Init();                       // 6
  Register<UiCollectCurrencyService>();                         // 7
  Register<SoundService>().Init();                              // 8
  Register<MusicService>().Init();                              // 9
  Register<AmbientService>();                                   // 10
  Register<VibrationService>().Init();                          // 11
  Register<ShopService>();                                      // 12
  Shared<CardsService>::Emplace();                              // 13
  Shared<ChestRewardsService>::Emplace();                       // 14
  Register<UiService>();                                        // 15
  Register<HudService>(Inactive::Include);                      // 16
  Register<WorldSpaceUiService>();                              // 17
  Register<NarrativeInputLocker>(Inactive::Include);            // 18
  Register<WorldUiTutorialCamera>(Inactive::Include);           // 19
  Register<WorldUiTutorialOverlay>(Inactive::Include);          // 20
  Register<UiTutorialOverlay>(Inactive::Include);               // 21
  // clang-format on

  Shared<HudService>::Get().Init();
  Shared<UiService>::Get().Init();
  co_return;
}

Routine WaitForOperations::Execute(const InitOperationsProgress& progress) {
  while (!AreAllCompleted(progress.MustCompleteOperations)) co_await NextFrame();

  const double deadline = RealTime() + TimeoutInSeconds;
  while (!AreAllCompleted(progress.OperationsWithTimeout)) {
    if (RealTime() > deadline) {
      co_return LogWarning("[Loading] Some operations with timeout are not completed");
    }
    co_await NextFrame();
  }
}

Routine InitData::Execute(const InitOperationsProgress&) {
  SharedDataInitializer::InitializeData();
  co_return;
}

Routine InitServicesThatDependentOnPreviousInitSteps::Execute(const InitOperationsProgress&) {
  Shared<GameAnalyticsService>::Get().Init();
  Shared<ShopService>::Get().Init();
  Shared<CardsService>::Get().Init();
  Shared<ChestRewardsService>::Get().Init();
  co_return;
}

}  // namespace game
