/*
 * Declares the shared entry and exit sequence of the gameplay modes and the three modes that use
 * it. The base class owns the order of steps and the state of a stay, while the private virtual
 * functions let a derived class choose only the mode and the scenes. A new mode therefore needs a
 * GameMode value, its scene indices and a systems provider for that value.
 */
#pragma once

#include <string>

#include "flow/modes/GameModeController.h"
#include "flow/state/GameMode.h"

namespace game {

// Forward declarations are enough for the Ref members and keep the scene and UI headers out of
// this one.
class EcsGameplayController;
class TitleScreen;

/// A mode that is one gameplay scene with its own world. The interface takes no input from the start of a
/// leave to the end of the next entry.
class BaseGameplayController : public GameModeController {
 public:
  Routine OnEnter() override;
  Routine OnLeave() override;

 private:
  // Read during OnEnter before the scene loads, so it must not depend on anything in that scene.
  virtual GameMode GetGameMode() const = 0;
  virtual int GetSceneIndexOnEnter() const = 0;
  virtual int GetSceneIndexOnLeave() const = 0;

  void EcsGameplayControllerOnStartupMilestoneReached(const std::string& stepName) const;
  void IncrementStartupStepIfPossible(const std::string& stepName) const;
  void HandOverFromTitleScreen();

  // Empty when no title screen exists; every use checks for that.
  Ref<TitleScreen> titleScreen;
  Ref<EcsGameplayController> ecsGameplayController;
  // Lives from OnEnter to OnLeave and holds the milestone subscription and the title screen
  // sequence.
  Scope whileEntered;
};

// The one mode here whose two scene indices can differ, because levels change while it is current.
class MainGameplayController final : public BaseGameplayController {
  GameMode GetGameMode() const override { return GameMode::MainGameplay; }
  int GetSceneIndexOnEnter() const override;
  int GetSceneIndexOnLeave() const override;
};

class DungeonUndeadGameplayController final : public BaseGameplayController {
  GameMode GetGameMode() const override { return GameMode::DungeonUndeadGameplay; }
  int GetSceneIndexOnEnter() const override { return GetSceneIndex(); }
  int GetSceneIndexOnLeave() const override { return GetSceneIndex(); }
  static int GetSceneIndex();
};

// CreateSystemsProvider has no built-in provider for this mode, so its world needs a shared
// SystemsProviderFactory.
class UnitsTestController final : public BaseGameplayController {
  GameMode GetGameMode() const override { return GameMode::UnitsTest; }
  int GetSceneIndexOnEnter() const override { return GetSceneIndex(); }
  int GetSceneIndexOnLeave() const override { return GetSceneIndex(); }
  static int GetSceneIndex();
};

}  // namespace game
