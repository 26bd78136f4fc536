/*
 * Lists the start-up steps in order and carries each one out as a coroutine. The early steps show
 * the title screen and bring up the publisher's layer; then the services are registered, the
 * background work is awaited, the data is loaded, and last come the services that need that data.
 * The steps share the registry: a later step fetches with `Shared<...>::Get` what an earlier one
 * put there, so moving a step can leave a lookup with nothing to find.
 */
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
  // An empty list counts as completed, so waiting on it ends at once.
  return std::ranges::all_of(operations, &InitOperation::IsCompleted);
}

}  // namespace

std::vector<std::unique_ptr<InitOperation>> CreateInitOperations() {
  std::vector<std::unique_ptr<InitOperation>> all;
  all.push_back(std::make_unique<ShowTitleScreen>());
  all.push_back(std::make_unique<EnableVelkaro>());
  all.push_back(std::make_unique<WaitForVelkaro>());
  all.push_back(std::make_unique<InitEngineServices>());
  all.push_back(std::make_unique<InitFirebase>());
  all.push_back(std::make_unique<InitGameEnvironmentDefaults>());
  all.push_back(std::make_unique<InitServices>());
  all.push_back(std::make_unique<WaitForOperations>());
  // Needs the save service from `InitServices`. It also follows the wait, so the background
  // operations have finished or run out of time before the data is loaded.
  all.push_back(std::make_unique<InitData>());
  all.push_back(std::make_unique<InitServicesThatDependentOnPreviousInitSteps>());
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
  // `services` and `task` live in the coroutine's frame, so they outlast each suspension and the
  // reference captured below stays valid until the task is done.
  outside::LocalOnlineServices services;
  const Task task = services.Initialize();
  co_await Until([&] { return task.IsCompleted(); });
  LogInfo("[Loading] Online services initialized. Time mark (sec): {:.3f}", RealTime());
}

Routine InitFirebase::Execute(const InitOperationsProgress&) {
  // Registration and defaults come before the first suspension. They are therefore in place when
  // the start-up moves on, even if the load is still pending or the later wait for it runs out.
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
  Register<CoroutineService>();
  Register<AdsService>();
  Register<GameAnalyticsService>();
  // `Emplace` constructs the service here, while `Register` looks for one that already stands in
  // the boot scene.
  Shared<PlayerSettingsService>::Emplace().Init();
  Shared<SaveDataService>::Emplace().Init();
  Register<LocalizationService>().Init();
  Register<UiCollectCurrencyService>();
  Register<SoundService>().Init();
  Register<MusicService>().Init();
  Register<AmbientService>();
  Register<VibrationService>().Init();
  // The shop, cards and chest rewards are only registered at this point. Their `Init` waits for
  // the last step, after the data has been loaded.
  Register<ShopService>();
  Shared<CardsService>::Emplace();
  Shared<ChestRewardsService>::Emplace();
  Register<UiService>();
  // `Inactive::Include` extends the search to objects that are switched off in the scene.
  Register<HudService>(Inactive::Include);
  Register<WorldSpaceUiService>();
  Register<NarrativeInputLocker>(Inactive::Include);
  Register<WorldUiTutorialCamera>(Inactive::Include);
  Register<WorldUiTutorialOverlay>(Inactive::Include);
  Register<UiTutorialOverlay>(Inactive::Include);

  // These two are initialised after all the registrations above, so they can look up any of those
  // services whatever the order of the lines.
  Shared<HudService>::Get().Init();
  Shared<UiService>::Get().Init();
  co_return;
}

Routine WaitForOperations::Execute(const InitOperationsProgress& progress) {
  while (!AreAllCompleted(progress.MustCompleteOperations)) co_await NextFrame();

  // The deadline is taken after the first wait, so time spent there does not count. If that wait
  // ends at 12.0 seconds, this one gives up on the first frame past 17.0.
  const double deadline = RealTime() + TimeoutInSeconds;
  while (!AreAllCompleted(progress.OperationsWithTimeout)) {
    if (RealTime() > deadline) {
      // Running out of time is not a failure: the step ends normally and the start-up continues.
      // Nothing here cancels the late operations, so they may still complete afterwards.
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
  // `InitServices` has already registered these four, so `Get` finds them. By now the static data,
  // the save and the runtime data are in the registry too.
  Shared<GameAnalyticsService>::Get().Init();
  Shared<ShopService>::Get().Init();
  Shared<CardsService>::Get().Init();
  Shared<ChestRewardsService>::Get().Init();
  co_return;
}

}  // namespace game
