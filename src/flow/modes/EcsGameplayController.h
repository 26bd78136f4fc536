#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Event.h"
#include "engine/ecs/EcsSystems.h"
#include "engine/scene/Component.h"

namespace game {

NAMED_ENUM(EcsControllerState, None = 0, Initializing = 1, Ready = 2, CleanUpInProgress = 3,
           CleanUpCompleted = 4, ShutdownInProgress = 5, ShutdownCompleted = 6);

/// One in each gameplay scene: starts its world and interface over three frames, runs its systems, and shuts
/// them down when the mode is left or the app quits.
class EcsGameplayController final : public Component {
 public:
  STORED_FIELDS(root, poolsRoot)

  /// Raised with the name of each step of the start.
  static inline Event<const std::string&> StartupMilestoneReached;

  EcsControllerState State() const { return state; }
  const EcsSystems& UpdateSystems() const { return updateSystems; }
  const EcsSystems& FixedUpdateSystems() const { return fixedUpdateSystems; }

  /// Saves, ends the world and clears the interface.
  void OnSwitchingGameplay();

 private:
  void OnFirstFrame() override { StartRoutine(Start()); }
  void OnFixedStep() override;
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override;

  Routine Start();
  void PublishSceneData() const;
  void CreateWorld();
  /// Calls the operation on the systems that have its interface, unless the world is not running.
  template <class Interface>
  void TellSystems(void (Interface::*operation)()) const;
  void ExecuteSystemsSuspend() const;
  void ExecuteSystemsResume() const;
  void ShutdownEcs();
  void CleanUp();
  static void DisableAllBehaviours();

  /// The parents of produced objects and of the pools' folders.
  Ref<SceneObject> root;
  Ref<SceneObject> poolsRoot;
  EcsControllerState state{};
  EcsSystems updateSystems{"Update"};
  EcsSystems fixedUpdateSystems{"Fixed Update"};
};

}  // namespace game
