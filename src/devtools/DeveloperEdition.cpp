/*
 * Looks up a start-up scene by name and returns an edition whose callback opens it. Opening
 * registers the developer types, then either loads a tester scene and stops there, or puts a
 * factory of systems providers in place, loads the boot scene and the console, and sets the first
 * game mode. The units test has a provider of its own, while the other modes get a game list with
 * hot keys.
 */
#include "devtools/DeveloperEdition.h"

#include <stdexcept>

#include "core/entities/ComponentProvider.h"
#include "devtools/console/CheatsConsole.h"
#include "devtools/console/DebugViewHudElement.h"
#include "devtools/console/HotKeySystems.h"
#include "devtools/testers/TimelineResourcesTester.h"
#include "devtools/testers/UnitViewTester.h"
#include "devtools/testers/WavesTester.h"
#include "devtools/unitstest/InitUnitsTestSessionSystem.h"
#include "devtools/unitstest/UnitsTestEcsSystemsProvider.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "flow/modes/GameController.h"

namespace game {
namespace {

/// A game mode to start in, or else a scene that runs without the game.
struct DeveloperScene {
  std::string_view Name;
  GameMode Mode{};
  const char* TesterScene = nullptr;
};

// A tester row leaves the mode at its zero value, which Open never reads, since it returns once
// the tester scene is loaded.
constexpr DeveloperScene DeveloperScenes[] = {{"game", GameMode::MainGameplay},
                                              {"units-test", GameMode::UnitsTest},
                                              {"timeline", {}, "TimelineTester"},
                                              {"unit-view", {}, "UnitViewTester"},
                                              {"waves", {}, "WavesTester"}};

/// One of the game's own lists, and a hot-key system after it.
template <class Provider, class HotKeySystem>
class WithHotKeys final : public IEcsSystemsProvider {
 public:
  void FillUpdateSystems(EcsSystems& systems) const override {
    Provider().FillUpdateSystems(systems);
    systems.Add<HotKeySystem>();
  }
  void FillFixedUpdateSystems(EcsSystems& systems) const override {
    Provider().FillFixedUpdateSystems(systems);
  }
};

std::unique_ptr<IEcsSystemsProvider> CreateDeveloperSystemsProvider(GameMode mode) {
  if (mode == GameMode::UnitsTest) return std::make_unique<UnitsTestEcsSystemsProvider>();
  if (mode == GameMode::DungeonUndeadGameplay) {
    return std::make_unique<WithHotKeys<DungeonUndeadGameplayEcsSystemsProvider, BaseGameplayHotKeySystem>>();
  }
  // Whatever mode is not named above ends up with the main list and its hot keys.
  return std::make_unique<WithHotKeys<MainGameplayEcsSystemsProvider, MainGameplayHotKeySystem>>();
}

void RegisterDeveloperTypes(TypeRegistry& types) {
  types.Add<CheatButton, CheatsConsole, DebugViewHudElement, TimelineResourcesTester, UnitViewTester,
            WavesTester>();
  AddProviders<UnitsTestData>(types);
}

void Open(const DeveloperScene& scene) {
  RegisterDeveloperTypes(TypeRegistry::Get());
  if (scene.TesterScene) return Scenes::Get().Load(scene.TesterScene);

  // Emplaced before the boot scene loads, so that code which the scene starts can already find it.
  Shared<SystemsProviderFactory>::Emplace(SystemsProviderFactory{CreateDeveloperSystemsProvider});
  LoadBootScene();
  Scenes::Get().Load("CheatsConsole");
  Shared<GameController>::Get().FirstGameMode = scene.Mode;
}

}  // namespace

Edition DeveloperEdition(std::string_view scene) {
  std::vector<std::string_view> names;
  for (const DeveloperScene& known : DeveloperScenes) {
    if (known.Name == scene) {
      // Holding the row by reference outlives this call, because the table has static storage.
      return {{FolderBesideProgram("assets") / "developer"}, [&known] { Open(known); }};
    }
    names.push_back(known.Name);
  }
  // Reached only when no row matched, so the names are complete by now. The match is exact:
  // "waves" is found, "Waves" throws.
  throw std::invalid_argument(
      fmt::format("There is no scene \"{}\". The scenes are: {}.", scene, fmt::join(names, ", ")));
}

}  // namespace game
