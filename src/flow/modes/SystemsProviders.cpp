#include "flow/modes/SystemsProviders.h"

#include "core/contacts/PhysicsEventsCleanUpSystem.h"
#include "core/lifecycle/CleanupSequenceOwnerSystem.h"
#include "core/lifecycle/DestroySystem.h"
#include "core/lifecycle/HybridEntitiesFlowSystem.h"
#include "core/lifecycle/LifetimeSystem.h"
#include "core/timers/TimerSystem.h"
#include "flow/save/AutoSaveProgressSystem.h"
#include "flow/save/LastSessionSystem.h"
#include "flow/save/SaveAndLoadProgressSystem.h"
#include "flow/state/ChangeGameplayStateSystem.h"
#include "ui/hud/MainGameplayUiFlowSystem.h"
#include "ui/hud/UndeadGameplayUiFlowSystem.h"

namespace game {

void MainGameplayEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  // clang-format off
  systems.Add<HybridEntitiesFlowSystem>();                  // 1
  systems.Add<LastSessionSystem>();                         // 5
  systems.Add<SaveAndLoadProgressSystem>();                 // 6
  systems.Add<TimerSystem>();                               // 8
  systems.Add<MainGameplayUiFlowSystem>();                  // 54
  systems.Add<LifetimeSystem>();                            // 62
  systems.Add<PhysicsEventsCleanUpSystem>();                // 67
  systems.Add<CleanupSequenceOwnerSystem>();                // 69
  systems.Add<DestroySystem>();                             // 72
  systems.Add<ChangeGameplayStateSystem>();                 // 73
  systems.Add<AutoSaveProgressSystem>();                    // 74
  // clang-format on
}

void MainGameplayEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems&) const {}

void DungeonUndeadGameplayEcsSystemsProvider::FillUpdateSystems(EcsSystems& systems) const {
  // clang-format off
  systems.Add<HybridEntitiesFlowSystem>();                  // 1
  systems.Add<LastSessionSystem>();                         // 5
  systems.Add<SaveAndLoadProgressSystem>();                 // 6
  systems.Add<TimerSystem>();                               // 8
  systems.Add<UndeadGameplayUiFlowSystem>();                // 42
  systems.Add<LifetimeSystem>();                            // 50
  systems.Add<PhysicsEventsCleanUpSystem>();                // 55
  systems.Add<CleanupSequenceOwnerSystem>();                // 57
  systems.Add<DestroySystem>();                             // 60
  systems.Add<ChangeGameplayStateSystem>();                 // 61
  systems.Add<AutoSaveProgressSystem>();                    // 62
  // clang-format on
}

void DungeonUndeadGameplayEcsSystemsProvider::FillFixedUpdateSystems(EcsSystems&) const {}

std::unique_ptr<IEcsSystemsProvider> CreateSystemsProvider(GameMode mode) {
  switch (mode) {
    case GameMode::None:
    case GameMode::MainGameplay: return std::make_unique<MainGameplayEcsSystemsProvider>();
    case GameMode::DungeonUndeadGameplay: return std::make_unique<DungeonUndeadGameplayEcsSystemsProvider>();
    default: throw std::logic_error(fmt::format("No suitable systems provider for game mode {}", mode));
  }
}

}  // namespace game
