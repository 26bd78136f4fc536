#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Shared.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "flow/modes/GameModeController.h"
#include "flow/startup/InitOperation.h"
#include "flow/state/GameMode.h"
#include "ui/transitions/TransitionMode.h"

namespace game {

class FadeTransition;
class LoadingTransition;
class Transition;

struct GameModeSwitch {
  game::GameMode GameMode{};
  game::TransitionMode TransitionMode{};
};

/// The root of the running game, in the boot scene: runs the start-up, then switches between the game modes.
class GameController final : public Component {
 public:
  STORED_FIELDS(fadeTransition, loadingTransition)

  /// `None` before the first switch, and `Switching` during one.
  GameMode CurrentGameMode() const { return currentGameMode; }
  /// From an accepted `ChangeGameMode` until its transition has cleared.
  bool IsSwitchPending() const { return nextGameModeSwitch.has_value(); }
  /// Whether a pending switch heads for another mode than this one.
  bool IsLeaving(GameMode gameMode) const {
    return nextGameModeSwitch && nextGameModeSwitch->GameMode != gameMode;
  }

  /// The switch begins with the next frame. The call is dropped while another is pending.
  void ChangeGameMode(GameMode gameMode, TransitionMode transitionMode);

  /// What the start-up enters at its end.
  GameMode FirstGameMode = GameMode::MainGameplay;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;
  void OnDisable() override;

  Routine StartUp();
  Routine Switch(GameModeSwitch request);
  Transition* TransitionFor(TransitionMode mode) const;
  void CompleteChangeGameState();

  Ref<FadeTransition> fadeTransition;
  Ref<LoadingTransition> loadingTransition;
  std::optional<GameModeSwitch> nextGameModeSwitch;
  OrderedMap<GameMode, std::unique_ptr<GameModeController>> gameModesControllers;
  GameModeController* currentGameModeController = nullptr;
  GameMode currentGameMode{};
  std::vector<std::unique_ptr<InitOperation>> initOperations;
  InitOperationsProgress initOperationsProgress;
};

}  // namespace game
